// A settings window on its own program folder, with scripted dialogs and recorded messages and
// documents.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "editor/SettingsWindow.h"
#include "fakes/FakeMessageBoxes.h"
#include "fakes/FakeShell.h"
#include "fakes/RecordingFullScreenRun.h"
#include "fakes/RecordingPreview.h"
#include "fakes/ScriptedDialogs.h"
#include "settings/AppState.h"
#include "support/QtTestApp.h"

class QDialog;
class QLineEdit;

namespace zeto::test {

class EditorWindowTest : public QtTest {
protected:
    // The program folder holds the default data file and the ten default sounds, so the
    // default record passes every check.
    void SetUp() override;
    void TearDown() override;

    QString ProgramFile(const QString& name) const { return state.ProgramFolder + name; }
    // Writes a settings file made from the defaults, changed by `change`; returns its path.
    QString WriteSettings(const QString& name,
                          const std::function<void(DisplaySetting&)>& change = {});
    // The record a settings file holds.
    DisplaySetting ReadBack(const QString& path);
    // Settings as the configuration would load them from these files: unmodified records.
    void LoadRecords(const QStringList& paths);

    SettingsWindow& Open();
    // The same with other dialogs than the scripted ones.
    SettingsWindow& Open(Dialogs& with);
    template <typename Widget>
    Widget* Find(const QString& name) {
        Widget* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    void Trigger(const QString& action);
    // Runs `open` (a click or a menu command), checks that it opened a modal dialog owned by the
    // window, runs `work` on it while it shows and closes it if `work` left it open.
    void WhileModal(const std::function<void()>& open, const std::function<void(QDialog&)>& work);
    // The same for the dialog the menu command `action` opens.
    void WhileOpenFromMenu(const QString& action, const std::function<void(QDialog&)>& work);
    QStringList ListTexts();
    int SelectedRow();
    // Clicks list item `row` as the user would.
    void Select(int row);
    // Replaces the box's text by typing, then moves the focus on with Tab.
    void TypeAndLeave(const QString& box, const QString& text);
    const DisplaySetting& Record(int i) const { return state.Settings.at(i); }

    QTemporaryDir folder;
    AppState state;
    ScriptedDialogs dialogs;
    FakeMessageBoxes messages;
    FakeShell shell;
    RecordingPreview preview;
    RecordingFullScreenRun testRun;
    std::unique_ptr<SettingsWindow> window;
};

}  // namespace zeto::test
