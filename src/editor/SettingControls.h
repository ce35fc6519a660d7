// The controls bound to the edited display setting, their change handlers and focus-leave checks.
#pragma once

#include <QWidget>
#include <array>

#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"
#include "settings/DisplaySetting.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zeto {

class ColorButton;
class EditedRecord;
class TextBox;

// Every change goes straight into the edited record. Setting a control from code runs its handler
// just as a user's change does.
class SettingControls : public QWidget {
    Q_OBJECT

public:
    // `programFolder` is where the data-file dialog starts.
    SettingControls(EditedRecord& record, const QString& programFolder, Dialogs& dialogs,
                    MessageBoxes& messages, QWidget* parent = nullptr);

    // Loads the edited record into the controls, which is not editing it: the record is neither
    // changed nor marked modified.
    void ShowRecord();
    // Stores the three text boxes by running their focus-leave checks: display interval, data
    // file, sound folder.
    void CommitTextBoxes();
    // Runs the checks of the boxes whose text changed since their check last ran, in the same
    // order: a value typed before a menu or a dialog took the focus is not lost.
    void CommitChangedTextBoxes();
    // The controls in the order of the layout, top to bottom and left to right.
    QList<QWidget*> TabOrder() const;

private:
    void BuildControls();
    QWidget* BuildDisplayFrame();

    void ShowColorFaces(std::size_t first, std::size_t last, const DisplaySetting& record);
    void OnPlayChanged(bool checked);
    void EnableSoundFolder(bool enabled);
    void OnRandomChanged(int k, bool checked);
    QRadioButton* ModeOption(DisplayMode mode) const;
    QPushButton* DigitColorsButton(DisplayMode mode) const;
    void OnColorClicked(int k);
    void OnFontClicked();
    void OnDataFileClicked();
    void OnSoundFolderClicked();
    void OpenDigitColors(DisplayMode mode);
    void OpenErase();

    void CheckDataFile();
    void CheckWait();
    void CheckSoundFolderBox();

    EditedRecord& record_;
    const QString programFolder_;
    Dialogs& dialogs_;
    MessageBoxes& messages_;

    TextBox* dataFileBox_ = nullptr;
    QPushButton* dataFileButton_ = nullptr;
    QCheckBox* playSoundCheck_ = nullptr;
    TextBox* soundFolderBox_ = nullptr;
    QPushButton* soundFolderButton_ = nullptr;
    QPushButton* fontButton_ = nullptr;
    TextBox* waitBox_ = nullptr;
    std::array<ColorButton*, 7> colorButtons_{};
    std::array<QCheckBox*, 6> randomChecks_{};
    // Index 0 unused: the rule options and their "から" labels are numbered by ColorRule.
    std::array<QRadioButton*, 5> ruleOptions_{};
    std::array<QLabel*, 4> ruleLabels_{};
    QRadioButton* oneByOneOption_ = nullptr;
    QRadioButton* gridOption_ = nullptr;
    QPushButton* gridDigitsButton_ = nullptr;
    QPushButton* oneByOneDigitsButton_ = nullptr;
    QCheckBox* eraseCheck_ = nullptr;
    QPushButton* eraseButton_ = nullptr;
    QButtonGroup* ruleGroup_ = nullptr;
};

}  // namespace zeto
