// The settings window: the list of settings files, its commands, and the edited setting's controls.
#pragma once

#include <QMainWindow>
#include <array>

#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "settings/AppState.h"

class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zeto {

class SettingControls;

class SettingsWindow : public QMainWindow {
    Q_OBJECT

public:
    SettingsWindow(AppState& state, Dialogs& dialogs, MessageBoxes& messages, Shell& shell,
                   QWidget* parent = nullptr);

    // The window closed through "スクリーンセーバーの表示": the screen saver should start.
    bool ScreenSaverRequested() const { return screenSaverRequested_; }

    // Marks the edited record as having unsaved changes, with "(更新)" behind its list item.
    void MarkModified();

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildEditMenu();
    void BuildHelpMenu();
    void OpenHelpDocument(const QString& name);
    QWidget* BuildListArea();
    void SetTabOrder();
    void FitOnScreen(QSize wanted);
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
    void SaveConfiguration();

    AppState& state_;
    Dialogs& dialogs_;
    MessageBoxes& messages_;
    Shell& shell_;
    QListWidget* lstFile_ = nullptr;
    QPushButton* cmdAddFile_ = nullptr;
    std::array<QRadioButton*, 2> optRandom_{};
    QMenu* mnuListBox_ = nullptr;
    SettingControls* controls_ = nullptr;
    bool screenSaverRequested_ = false;
};

}  // namespace zeto
