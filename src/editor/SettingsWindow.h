// The settings window: the list of settings files, its commands, the record's controls and preview.
#pragma once

#include <QMainWindow>
#include <array>
#include <optional>

#include "platform/Dialogs.h"
#include "platform/FullScreenRun.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordPreview.h"
#include "platform/Shell.h"
#include "settings/AppState.h"

class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace zeto {

class EditedRecord;
class SettingControls;

class SettingsWindow : public QMainWindow {
    Q_OBJECT

public:
    // `preview` outlives the window; its widget is placed beside the controls and given back
    // when the window goes. `testRun` shows the edited record full screen from the preview.
    SettingsWindow(AppState& state, Dialogs& dialogs, MessageBoxes& messages, Shell& shell,
                   RecordPreview& preview, FullScreenRun& testRun, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // The window closed through "スクリーンセーバーの表示": the screen saver should start.
    bool ScreenSaverRequested() const { return screenSaverRequested_; }

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildEditMenu();
    void BuildHelpMenu();
    void OpenHelpDocument(const QString& name);
    void OpenIdleStartDialog();
    QWidget* BuildListArea();
    void PlacePreview();
    void SetTabOrder();
    QSize ScreenRoom() const;
    void FitOnScreen(QSize wanted);
    QSize PreviewSize() const;
    void ShowPreview(bool shown);
    void OnPreviewToggled(bool shown);
    void UpdatePreviewRunning();
    void SetPreviewRunning(bool running);
    void StartTestRun();
    void OnTestRunEnded();
    void MoveToLastPlace();
    void SaveWindowPlace();
    void ShowListMenu(const QPoint& position);
    void OnRecordSelected(int index);
    void LoadList();
    void SelectListItem(int row);
    void OnListSelected(int row);
    void SetItemText(int row, const QString& text);
    QString ItemText(int row) const;

    // The file commands.
    void ResetList();
    void AddDefaultRecord();
    void AddSettingsFile();
    void DeleteSelected();
    void SaveSelected();
    void SaveAll();
    void ShowScreenSaver();
    void SaveFile(int i);
    // Whether the list reached the file.
    bool SaveConfiguration();

    AppState& state_;
    Dialogs& dialogs_;
    MessageBoxes& messages_;
    Shell& shell_;
    RecordPreview& preview_;
    FullScreenRun& testRun_;
    bool testRunning_ = false;
    EditedRecord* record_ = nullptr;
    QWidget* content_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    // The window's size without the preview, in pixels.
    QSize ownSize_;
    QAction* previewAction_ = nullptr;
    // What the preview was last told; nothing before the first time.
    std::optional<bool> previewRunning_;
    QListWidget* fileList_ = nullptr;
    QPushButton* addFileButton_ = nullptr;
    std::array<QRadioButton*, 2> orderOptions_{};
    QMenu* listMenu_ = nullptr;
    SettingControls* controls_ = nullptr;
    bool screenSaverRequested_ = false;
};

}  // namespace zeto
