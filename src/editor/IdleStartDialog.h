// The idle start dialog: whether the screen saver starts by itself when the computer is not used,
// and after how many minutes.
#pragma once

#include <QDialog>

#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "settings/AppState.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace zeto {

// What the autostart entry runs, and where it goes.
struct IdleWatcherPaths {
    // The program's own absolute path; the watcher is this program with "--idle".
    QString Program;
    QString AutostartFolder;
};

// This program and the user's autostart folder.
IdleWatcherPaths ThisProgramsIdleWatcherPaths();

// "OK" keeps the choice in the configuration file, puts the autostart entry in place or removes
// it, and starts the watcher when the box is ticked (where one runs already, the new one ends by
// itself). A running watcher follows the file: a new wait, or its end when unticked.
class IdleStartDialog : public QDialog {
    Q_OBJECT

public:
    IdleStartDialog(const AppState& state, IdleWatcherPaths paths, Shell& shell,
                    MessageBoxes& messages, QWidget* parent = nullptr);

    void accept() override;

private:
    void BuildControls();
    // The entry there (true) or not; the reason is shown when that fails.
    [[nodiscard]] Outcome PutEntry(bool present) const;
    QString EntryFailure(bool present, const QString& reason) const;

    const AppState& state_;
    const IdleWatcherPaths paths_;
    Shell& shell_;
    MessageBoxes& messages_;
    QCheckBox* enabledBox_ = nullptr;
    QLabel* waitLabel_ = nullptr;
    QSpinBox* waitBox_ = nullptr;
    QLabel* unitLabel_ = nullptr;
};

}  // namespace zeto
