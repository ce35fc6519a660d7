// The controls bound to the edited record: loading, change handlers, pickers and box checks.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <ostream>

#include "EditorWindowTest.h"
#include "editor/ColorButton.h"
#include "settings/PackedColors.h"

namespace zeto {
namespace {

using test::FakeMessageBoxes;

// Title the folder browser is expected to carry each time a sound-folder check fails; tests
// compare it with dialogs.foldersAsked.
const QString kFolderTitle = QStringLiteral("ﾌｫﾙﾀﾞを選択してください");

// Fixture over the editor window base whose helpers find controls by object name; colour buttons
// and random boxes are picked by their numeric suffix.
class SettingControlsTest : public test::EditorWindowTest {
protected:
    // Colour buttons run from cmdColor0 to cmdColor6, so k selects one of seven buttons.
    ColorButton* Color(int k) { return Find<ColorButton>(QStringLiteral("cmdColor%1").arg(k)); }
    // Random boxes carry the same suffix scheme; the tests use 0 to 5, one box per entry of
    // RandomFlags.
    QCheckBox* Random(int k) { return Find<QCheckBox>(QStringLiteral("chkRandom%1").arg(k)); }
    QString Text(const QString& box) { return Find<QLineEdit>(box)->text(); }
    // The face of a newly built ColorButton is taken as the system face that every disabled colour
    // button is expected to show.
    PackedColor SystemFace() { return ColorButton().Face(); }

    // A folder with the sounds of the given digits.
    QString SoundFolder(const QString& name, const QList<int>& digits) {
        // QDir::mkdir fails when the folder already exists, so each name can be used once per
        // test.
        EXPECT_TRUE(QDir(folder.path()).mkdir(name));
        for (int digit : digits) {
            // Opening for writing creates an empty file. The complete-folder test shows that empty
            // files are enough to pass the folder check.
            QFile sound(ProgramFile(QStringLiteral("%1/%2.wav").arg(name).arg(digit)));
            EXPECT_TRUE(sound.open(QIODevice::WriteOnly));
        }
        // The path comes back without a trailing separator; a passing check is expected to add
        // one.
        return ProgramFile(name);
    }

    // One saved, unmodified record with sounds off and every colour chosen by hand.
    void OpenPlainRecord() {
        // With all RandomFlags false, every colour button is enabled. Sound off keeps the folder
        // controls disabled. Wait 40 is the starting value that the WaitCase table assumes.
        LoadRecords({WriteSettings(QStringLiteral("plain.dat"), [](DisplaySetting& record) {
            record.PlaySound = false;
            record.RandomFlags.fill(false);
            record.Wait = 40;
        })});
        // Open comes after LoadRecords so that the window loads record 0 into its controls.
        Open();
    }
};

// Each field set below maps to one control. The flags {false, true, false, true, false, true}
// decide which colour buttons, labels and number buttons are enabled.
TEST_F(SettingControlsTest, ContentsLoadsEveryControlAndItsEnabling) {
    LoadRecords({WriteSettings(QStringLiteral("a.dat"), [](DisplaySetting& record) {
        record.DataFile = QStringLiteral("/data/pi.txt");
        record.SoundFolder = QStringLiteral("/sounds/");
        record.PlaySound = false;
        record.RandomFlags = {false, true, false, true, false, true};
        record.Colors[0] = {1, 2, 3};
        record.Colors[3] = {10, 20, 30};
        record.Colors[4] = {40, 50, 60};
        record.ColorType = ColorRule::VerticalGradient;
        record.Wait = 33;
        record.Mode = DisplayMode::Grid;
        record.EraseOn = false;
    })});
    Open();
    EXPECT_EQ(Text(QStringLiteral("txtDataFile")), QStringLiteral("/data/pi.txt"));
    EXPECT_EQ(Text(QStringLiteral("txtFolda")), QStringLiteral("/sounds/"));
    EXPECT_EQ(Text(QStringLiteral("txtWait")), QStringLiteral("33"));
    EXPECT_FALSE(Find<QCheckBox>(QStringLiteral("chkPlay"))->isChecked());
    // The box starts unchecked, so loading false runs no handler; the rule still holds.
    EXPECT_FALSE(Find<QLineEdit>(QStringLiteral("txtFolda"))->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("cmdFolda"))->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optWord1"))->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optGrad2"))->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(QStringLiteral("chkOff"))->isChecked());

    // Button 0 follows flag 0, buttons 1 and 2 follow flag 1, and buttons 3 and 4 follow flag 2.
    // With flags 1, 3 and 5 set, only buttons 0, 3 and 4 stay enabled.
    const std::vector<bool> enabled{true, false, false, true, true, false, false};
    // Enabled buttons show the record's colour and disabled ones show the system face, so only
    // Colors[0], [3] and [4] appear here.
    const std::vector<PackedColor> faces{PackRGB(1, 2, 3),    SystemFace(),        SystemFace(),
                                         PackRGB(10, 20, 30), PackRGB(40, 50, 60), SystemFace(),
                                         SystemFace()};
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(Color(k)->isEnabled(), enabled[k]) << "cmdColor" << k;
        EXPECT_EQ(Color(k)->Face(), faces[k]) << "cmdColor" << k;
    }
    // lblGrad1 goes dark with the random pair 1–2, while lblGrad2 stays lit because flag 2 is
    // clear; the next tests show that checking Random(2) darkens it.
    EXPECT_FALSE(Find<QLabel>(QStringLiteral("lblGrad1"))->isEnabled());
    EXPECT_TRUE(Find<QLabel>(QStringLiteral("lblGrad2"))->isEnabled());
    // With flag 4 clear and flag 5 set, cmdNumber0 is enabled and cmdNumber1 is not; clicking
    // Random(5) later disables cmdNumber1.
    EXPECT_TRUE(Find<QPushButton>(QStringLiteral("cmdNumber0"))->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("cmdNumber1"))->isEnabled());
    // Filling the controls from the record must not count as an edit.
    EXPECT_FALSE(Record(0).Modified);
}

// random.dat keeps the WriteSettings defaults, which leave Color(0) disabled and the folder box
// enabled, as the first checks show.
TEST_F(SettingControlsTest, LoadingAnotherRecordUpdatesButtonsThroughTheirHandlers) {
    LoadRecords({WriteSettings(QStringLiteral("random.dat")),
                 WriteSettings(QStringLiteral("chosen.dat"),
                               [](DisplaySetting& record) {
                                   record.RandomFlags.fill(false);
                                   record.PlaySound = false;
                               }),
                 WriteSettings(QStringLiteral("recoloured.dat"), [](DisplaySetting& record) {
                     record.RandomFlags.fill(false);
                     record.Colors[5] = {9, 9, 9};
                 })});
    Open();
    EXPECT_FALSE(Color(0)->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>(QStringLiteral("txtFolda"))->isEnabled());

    // Moving to a record with every flag clear must enable all seven buttons and paint each one
    // from that record's colours.
    Select(1);
    for (int k = 0; k <= 6; ++k) {
        EXPECT_TRUE(Color(k)->isEnabled()) << "cmdColor" << k;
        EXPECT_EQ(Color(k)->Face(), PackRGB(Record(1).Colors[k])) << "cmdColor" << k;
    }
    EXPECT_FALSE(Find<QLineEdit>(QStringLiteral("txtFolda"))->isEnabled());

    // Records 1 and 2 have the same all-clear flags, so no box changes state, yet Color(5) must
    // still take record 2's colour.
    Select(2);
    EXPECT_EQ(Color(5)->Face(), PackRGB(9, 9, 9)) << "same flags: the unchecked pairs repaint";
    EXPECT_TRUE(Find<QLineEdit>(QStringLiteral("txtFolda"))->isEnabled());
    // Switching records must not mark any list text.
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("random.dat"), QStringLiteral("chosen.dat"),
                                        QStringLiteral("recoloured.dat")}));
}

// The default record has flag 0 set, so the background button starts disabled and shows the system
// face.
TEST_F(SettingControlsTest, UncheckingBackgroundRandomEnablesAndPaintsItsButton) {
    LoadRecords({WriteSettings(QStringLiteral("a.dat"))});
    Open();
    ASSERT_TRUE(Random(0)->isChecked());
    EXPECT_FALSE(Color(0)->isEnabled());
    EXPECT_EQ(Color(0)->Face(), SystemFace());

    // Unchecking the box shows the record's background colour, which the expectation puts at white
    // for the default record.
    Random(0)->click();
    EXPECT_TRUE(Color(0)->isEnabled());
    EXPECT_EQ(Color(0)->Face(), PackRGB(255, 255, 255));
    EXPECT_FALSE(Record(0).RandomFlags[0]);
    // The first edit adds the modified mark to the record's list text.
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("a.dat(更新)")});

    // Checking the box again returns the button to the system face and sets the flag back to true.
    Random(0)->click();
    EXPECT_FALSE(Color(0)->isEnabled());
    EXPECT_EQ(Color(0)->Face(), SystemFace());
    EXPECT_TRUE(Record(0).RandomFlags[0]);
}

TEST_F(SettingControlsTest, RandomDigitColoursDisableTheirButtonAndGradientsTheirPair) {
    OpenPlainRecord();
    // Flag 5 controls only cmdNumber1. Flag 2 controls the pair 3–4 together with lblGrad2, and
    // leaves button 5 alone.
    Random(5)->click();
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("cmdNumber1"))->isEnabled());
    Random(2)->click();
    EXPECT_FALSE(Color(3)->isEnabled());
    EXPECT_FALSE(Color(4)->isEnabled());
    EXPECT_FALSE(Find<QLabel>(QStringLiteral("lblGrad2"))->isEnabled());
    EXPECT_TRUE(Color(5)->isEnabled());
    EXPECT_TRUE(Record(0).RandomFlags[2]);
    EXPECT_TRUE(Record(0).RandomFlags[5]);
}

TEST_F(SettingControlsTest, OptionsAndCheckBoxesGoStraightIntoTheRecord) {
    OpenPlainRecord();
    // optGrad3 maps to DiagonalGradient, just as optGrad2 mapped to VerticalGradient in the
    // loading test.
    Find<QRadioButton>(QStringLiteral("optGrad3"))->click();
    EXPECT_EQ(Record(0).ColorType, ColorRule::DiagonalGradient);
    EXPECT_TRUE(Record(0).Modified);
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("plain.dat(更新)")});

    // optWord1 maps to DisplayMode::Grid; radio buttons and check boxes write to the record at
    // once.
    Find<QRadioButton>(QStringLiteral("optWord1"))->click();
    EXPECT_EQ(Record(0).Mode, DisplayMode::Grid);
    Find<QCheckBox>(QStringLiteral("chkOff"))->click();
    EXPECT_FALSE(Record(0).EraseOn);
    // Checking chkPlay enables the folder box, the reverse of the disabling seen at load.
    Find<QCheckBox>(QStringLiteral("chkPlay"))->click();
    EXPECT_TRUE(Record(0).PlaySound);
    EXPECT_TRUE(Find<QLineEdit>(QStringLiteral("txtFolda"))->isEnabled());
    // Further edits to a record that is already marked must not add the mark again.
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("plain.dat(更新)")}) << "one mark only";
}

TEST_F(SettingControlsTest, AColourButtonPicksFromItsFaceAndACancelStillMarks) {
    OpenPlainRecord();
    const RGBTriple background = Record(0).Colors[0];
    // No colour answer is queued, so the dialog comes back cancelled. The colour stays the same,
    // but the record is still marked.
    Color(0)->click();
    EXPECT_EQ(Record(0).Colors[0], background);
    EXPECT_TRUE(Record(0).Modified);
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("plain.dat(更新)")});

    const PackedColor start = Color(3)->Face();
    // colorAnswers supplies the picked colour, and colorsAsked logs the start colour of each
    // request, so entry 1 belongs to this second click.
    dialogs.colorAnswers = {PackRGB(1, 128, 255)};
    Color(3)->click();
    ASSERT_EQ(dialogs.colorsAsked.size(), 2u);
    // The dialog starts from the button's current face, not from a fixed colour.
    EXPECT_EQ(dialogs.colorsAsked[1], start);
    EXPECT_EQ(Record(0).Colors[3], (RGBTriple{1, 128, 255}));
    EXPECT_EQ(Color(3)->Face(), PackRGB(1, 128, 255));
}

TEST_F(SettingControlsTest, TheFontIsPresetRoundedAndMarksTheRecordEvenWhenUnchanged) {
    LoadRecords({WriteSettings(QStringLiteral("a.dat"))});
    Open();
    // No font answer is queued, so the dialog is cancelled. The request must still carry the
    // default record's font name, size and style flags, and the record is marked.
    Find<QPushButton>(QStringLiteral("cmdFont"))->click();
    ASSERT_EQ(dialogs.fontsAsked.size(), 1u);
    EXPECT_EQ(dialogs.fontsAsked[0],
              (FontChoice{QStringLiteral("ＭＳ Ｐゴシック"), 300, true, true}));
    // The preview passed to the dialog uses the record's own background colour.
    EXPECT_EQ(dialogs.previewsAsked[0].Background, PackRGB(Record(0).Colors[kBackgroundColor]))
        << "the sample shows the record's colours";
    EXPECT_TRUE(Record(0).Modified);
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("a.dat(更新)")});

    // A size of 10.5 is stored as 10 and 11.5 as 12, so a half goes to the even integer.
    for (const auto& [size, expected] : {std::pair{10.5, 10}, std::pair{11.5, 12}}) {
        dialogs.fontAnswers = {FontChoice{QStringLiteral("IPAPMincho"), size, false, true}};
        Find<QPushButton>(QStringLiteral("cmdFont"))->click();
        EXPECT_EQ(Record(0).FontSize, expected) << size;
    }
    // After both picks, the name and style flags come from the last answer.
    EXPECT_EQ(Record(0).FontName, QStringLiteral("IPAPMincho"));
    EXPECT_FALSE(Record(0).FontBold);
    EXPECT_TRUE(Record(0).FontItalic);
}

// One row of the interval check: the text typed, the Wait stored afterwards, the box text
// afterwards, and whether the warning appears.
struct WaitCase {
    const char* typed;
    int stored;  // the record's Wait afterwards; it starts at 40
    const char* shown;
    bool refused;
};

// gtest calls PrintTo to label each parameter in its output; only the typed text is printed.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << '"' << c.typed << '"';
}

// The parameterised suite reuses the fixture's helpers and takes one WaitCase per run.
class WaitCheckTest : public SettingControlsTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitCheckTest, TheDisplayIntervalIsCheckedOnLeavingTheBox) {
    const WaitCase& c = GetParam();
    OpenPlainRecord();
    // TypeAndLeave types the text and then moves focus away, and leaving the box runs the check.
    TypeAndLeave(QStringLiteral("txtWait"), QString::fromUtf8(c.typed));
    EXPECT_EQ(Record(0).Wait, c.stored);
    EXPECT_EQ(Text(QStringLiteral("txtWait")), QString::fromUtf8(c.shown));
    // A refusal is expected to show exactly this one warning; accepted values show nothing.
    const std::vector<FakeMessageBoxes::Shown> refusal{
        {QStringLiteral("表示間隔の値がおかしいです。適当な値に訂正してください。"),
         QStringLiteral("表示間隔"), MessageIcon::Warning}};
    EXPECT_EQ(messages.shown, c.refused ? refusal : std::vector<FakeMessageBoxes::Shown>{});
}

// Negative numbers, empty text, non-numbers and 40000 are refused: the typed text stays in the box
// and Wait stays at 40. Accepted text is trimmed, parsed, rounded half to even (2.5 to 2, 3.5 to
// 4) and written back as the stored number, so "007" shows "7".
INSTANTIATE_TEST_SUITE_P(
    Texts, WaitCheckTest,
    ::testing::Values(WaitCase{"-5", 40, "-5", true}, WaitCase{"0", 0, "0", false},
                      WaitCase{"007", 7, "7", false}, WaitCase{" 2.5 ", 2, "2", false},
                      WaitCase{"3.5", 4, "4", false}, WaitCase{"", 40, "", true},
                      WaitCase{"abc", 40, "abc", true}, WaitCase{"40000", 40, "40000", true}));

TEST_F(SettingControlsTest, ASoundFolderWithoutOneSoundOpensTheFolderBrowser) {
    OpenPlainRecord();
    // Turning sound on enables the folder box so that it can be typed into.
    Find<QCheckBox>(QStringLiteral("chkPlay"))->click();
    const QString before = Record(0).SoundFolder;
    // Every digit except 3 has a file, so the warning must name 3.wav.
    const QString partial = SoundFolder(QStringLiteral("partial"), {0, 1, 2, 4, 5, 6, 7, 8, 9});
    // The browser answers with a folder that is itself unchecked; it only lands in the box.
    dialogs.folderAnswers = {ProgramFile(QStringLiteral("chosen"))};
    // The two trailing spaces are trimmed before the folder is checked; the complete-folder case
    // below shows the same trimming.
    TypeAndLeave(QStringLiteral("txtFolda"), partial + QStringLiteral("  "));
    EXPECT_EQ(messages.shown, (std::vector<FakeMessageBoxes::Shown>{
                                  {QStringLiteral("サウンドファイル3.wavが存在しません。"),
                                   QStringLiteral("見つかりません。"), MessageIcon::Warning}}));
    EXPECT_EQ(dialogs.foldersAsked, QStringList{kFolderTitle});
    // A failed check leaves the record's folder as it was.
    EXPECT_EQ(Record(0).SoundFolder, before);
    EXPECT_EQ(Text(QStringLiteral("txtFolda")), ProgramFile(QStringLiteral("chosen")))
        << "the chosen folder goes into the box bare, checked when the box is next left";
}

TEST_F(SettingControlsTest, AnEmptySoundFolderIsAnErrorAndAGoodOneGetsItsSeparator) {
    OpenPlainRecord();
    Find<QCheckBox>(QStringLiteral("chkPlay"))->click();
    // Blank text trims to empty. It gets an error rather than a warning, the folder browser opens,
    // and with no answer queued the box ends up empty.
    TypeAndLeave(QStringLiteral("txtFolda"), QStringLiteral("   "));
    EXPECT_EQ(
        messages.shown,
        (std::vector<FakeMessageBoxes::Shown>{{QStringLiteral("サウンドファイルが存在しません。"),
                                               QStringLiteral("エラー"), MessageIcon::Error}}));
    EXPECT_EQ(dialogs.foldersAsked, QStringList{kFolderTitle});
    EXPECT_EQ(Text(QStringLiteral("txtFolda")), QString());

    const QString complete =
        SoundFolder(QStringLiteral("complete"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // After trimming, a folder holding all ten sounds is stored with '/' appended, in both the
    // record and the box.
    TypeAndLeave(QStringLiteral("txtFolda"), complete + u' ');
    EXPECT_EQ(Record(0).SoundFolder, complete + u'/');
    EXPECT_EQ(Text(QStringLiteral("txtFolda")), complete + u'/');
    // A folder that passes adds no message.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(SettingControlsTest, TheDataFileMustExistAndCanBeChosen) {
    OpenPlainRecord();
    const QString before = Record(0).DataFile;
    // A path that names no file shows the error and leaves the record's data file unchanged.
    TypeAndLeave(QStringLiteral("txtDataFile"), ProgramFile(QStringLiteral("none.txt")));
    EXPECT_EQ(
        messages.shown,
        (std::vector<FakeMessageBoxes::Shown>{{QStringLiteral("データファイルが存在しません。"),
                                               QStringLiteral("エラー"), MessageIcon::Error}}));
    EXPECT_EQ(Record(0).DataFile, before);

    const QString other = ProgramFile(QStringLiteral("other.txt"));
    // Copying the record's data file gives the dialog's answer an existing file.
    QFile(before).copy(other);
    dialogs.openAnswers = {other};
    Find<QPushButton>(QStringLiteral("cmdDataFile"))->click();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    // The open dialog asks with its title, starts in ProgramFolder, has no preset name, and uses
    // the data-file filter.
    EXPECT_EQ(dialogs.opened[0],
              (FileDialogRequest{QStringLiteral("開く"), state.ProgramFolder, QString(),
                                 QStringLiteral("ZETOデータファイル(*.txt)|*.txt")}));
    EXPECT_EQ(Text(QStringLiteral("txtDataFile")), other);
    EXPECT_EQ(Record(0).DataFile, other) << "a file chosen in the dialog is stored at once";
    EXPECT_EQ(messages.shown.size(), 1u);

    // A name typed into the dialog that names no file gets the box's own message.
    dialogs.openAnswers = {ProgramFile(QStringLiteral("gone.txt"))};
    Find<QPushButton>(QStringLiteral("cmdDataFile"))->click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("データファイルが存在しません。"));
    // The record keeps the last good file after the dialog's answer fails the check.
    EXPECT_EQ(Record(0).DataFile, other);
}

// Saving commits the boxes through their checks; a failed check does not stop the save.
TEST_F(SettingControlsTest, SavingRunsTheChecksAndWritesWhatTheRecordHolds) {
    // The file on disk starts with Wait 40, so a later read-back shows whether a new value was
    // written.
    const QString path =
        WriteSettings(QStringLiteral("a.dat"), [](DisplaySetting& record) { record.Wait = 40; });
    LoadRecords({path});
    Open();
    auto* wait = Find<QLineEdit>(QStringLiteral("txtWait"));
    wait->setFocus();
    wait->selectAll();
    // The text -5 is typed but the box is not left; Ctrl+S must push it through the interval
    // check.
    QTest::keyClicks(wait, QStringLiteral("-5"));
    QTest::keyClick(wait, Qt::Key_S, Qt::ControlModifier);
    // The warning appears, but the refused value never reaches the record, so the record stays
    // unmarked and the file keeps 40.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(Record(0).Modified);
    EXPECT_EQ(ReadBack(path).Wait, 40);

    // selectAll makes the typed 12 replace -5 instead of adding to it.
    wait->selectAll();
    QTest::keyClicks(wait, QStringLiteral("12"));
    // With focus in the box, Ctrl+A still reaches the window's save-all command.
    QTest::keyClick(wait, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ReadBack(path).Wait, 12) << "Ctrl+A in a box is save all, not select-all";
}

// A value typed and not yet checked is checked before the window goes away; a box left as it
// was loaded is not checked (the record's data file is missing, which its check would report).
TEST_F(SettingControlsTest, ClosingTheWindowChecksOnlyATypedValue) {
    // The typed text is added after the loaded "40": "" leaves the box untouched, "5" makes 405,
    // and "x" makes the refused "40x".
    struct Case {
        const char* typed;
        std::int16_t stored;
        bool refused;
    };
    for (const Case& c : {Case{"", 40, false}, Case{"5", 405, false}, Case{"x", 40, true}}) {
        SCOPED_TRACE(c.typed);
        messages.shown.clear();
        LoadRecords({WriteSettings(QStringLiteral("gone.dat"), [this](DisplaySetting& record) {
            record.DataFile = ProgramFile(QStringLiteral("missing.txt"));
            record.PlaySound = false;
            record.Wait = 40;
        })});
        Open();
        auto* wait = Find<QLineEdit>(QStringLiteral("txtWait"));
        wait->setFocus();
        // end(false) moves the cursor to the end without selecting, so the typed characters are
        // appended.
        wait->end(false);
        QTest::keyClicks(wait, QString::fromLatin1(c.typed));
        // Closing checks only an edited box. With nothing typed, the data-file check never runs,
        // so the missing file is not reported.
        window->close();
        EXPECT_EQ(Record(0).Wait, c.stored);
        EXPECT_EQ(messages.shown.size(), c.refused ? 1u : 0u);
    }
}

}  // namespace
}  // namespace zeto
