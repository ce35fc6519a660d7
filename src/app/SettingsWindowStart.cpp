// The settings window's run: until it closes, then the screen saver when it asked for one.
#include "app/SettingsWindowStart.h"

#include <QApplication>
#include <QEventLoop>
#include <QPalette>
#include <QWidget>

#include "app/ScreenSaverStart.h"
#include "editor/SettingsWindow.h"
#include "platform/RecordPreview.h"
#include "platform/gui/ColorConversion.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/TerminationSignals.h"
#include "settings/AppState.h"
#include "settings/PackedColors.h"

namespace zeto {

namespace {

// Dialogs over the window go first, so their own loops return before the window closes.
void CloseAsTheUserWould(QWidget& window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != &window && widget->isVisible() && widget->isModal()) {
            widget->close();
        }
    }
    window.close();
}

// Until the running miniature takes its place: the record's background colour.
class BackgroundPreview : public RecordPreview {
public:
    BackgroundPreview() { widget_.setAutoFillBackground(true); }
    QWidget* Widget() override { return &widget_; }
    void Show(const DisplaySetting& record) override {
        Fill(ToQColor(PackRGB(record.Colors[kBackgroundColor])));
    }
    void ShowNothing() override { widget_.setPalette(QPalette()); }
    void SetRunning(bool) override {}

private:
    void Fill(const QColor& color) {
        QPalette palette = widget_.palette();
        palette.setColor(QPalette::Window, color);
        widget_.setPalette(palette);
    }

    QWidget widget_;
};

}  // namespace

ProgramEnd RunSettingsWindow(AppState& state) {
    QtDialogs dialogs;
    QtMessageBoxes messages;
    QtShell shell;
    bool screenSaverRequested = false;
    int signal = 0;
    BackgroundPreview preview;
    {
        SettingsWindow window(state, dialogs, messages, shell, preview);
        dialogs.SetOwner(&window);
        QEventLoop loop;
        QObject::connect(&window, &SettingsWindow::Closed, &loop, &QEventLoop::quit);
        // At logout the session ends the window with SIGTERM or SIGHUP.
        const TerminationSignals termination([&window] { CloseAsTheUserWould(window); });
        window.show();
        loop.exec();
        screenSaverRequested = window.ScreenSaverRequested();
        signal = termination.Received();
    }
    if (signal != 0) {
        return {0, signal};
    }
    if (screenSaverRequested) {
        return RunScreenSaver(state);
    }
    return {};
}

}  // namespace zeto
