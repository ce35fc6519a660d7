// The preview beside the controls: what it is told to show and when it runs, where it stands, and
// the choice to hide it, kept in the configuration file.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QTest>
#include <ostream>

#include "ModalDialogTest.h"
#include "settings/Configuration.h"
#include "settings/PackedColors.h"

namespace zeto {
namespace {

using Call = test::RecordingPreview::Call;

// Every file under `folder` with its bytes.
QMap<QString, QByteArray> FilesUnder(const QString& folder) {
    // Collects only files, through every subfolder, keyed by full path, so two snapshots of the
    // test folder can be compared whole.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        files[file.fileName()] = file.readAll();
    }
    return files;
}

// The using-declarations make protected helpers public, because the ChangeCase lambdas receive a
// RecordPreviewTest& from outside the class.
class RecordPreviewTest : public test::ModalDialogTest {
public:
    // What the cases of a change need.
    using EditorWindowTest::dialogs;
    using EditorWindowTest::ProgramFile;
    using EditorWindowTest::TypeAndLeave;
    using EditorWindowTest::WhileOpenFromMenu;
    using ModalDialogTest::Child;
    using ModalDialogTest::WhileOpen;

    QAbstractButton* Button(const QString& name) { return Find<QAbstractButton>(name); }

protected:
    // One saved, unmodified record with every colour chosen by hand, so every button is enabled,
    // and a second data text beside the first.
    void OpenSavedRecord() {
        // RandomFlags all false and PlaySound true give known starting values that the
        // RandomCheckBox and SoundCheckBox cases invert.
        LoadRecords({WriteSettings(QStringLiteral("a.dat"), [](DisplaySetting& record) {
            record.RandomFlags.fill(false);
            record.PlaySound = true;
        })});
        // An existing second data file for the DataFile cases to switch to.
        QFile other(ProgramFile(QStringLiteral("other.txt")));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("2.71828\r\n");
        other.close();
        Open();
    }

    QAction* PreviewItem() { return Find<QAction>(QStringLiteral("mnuPreview")); }
    QWidget* Miniature() { return preview.Widget(); }

    void WriteConfiguration(const QByteArray& content) {
        QFile file(ConfigurationFile(state));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray Configuration() {
        QFile file(ConfigurationFile(state));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// name also becomes the test's name, change drives the window, and expect checks the one record
// the preview was given.
struct ChangeCase {
    const char* name;
    std::function<void(RecordPreviewTest&)> change;
    std::function<void(const DisplaySetting&)> expect;
    // The sound map lies in the configuration file, not in the record.
    bool inRecord = true;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class EachChangeTest : public RecordPreviewTest,
                       public ::testing::WithParamInterface<ChangeCase> {};

// Each change shows the record once, as stored; nothing is written until the record is saved.
TEST_P(EachChangeTest, ShowsTheStoredRecordOnceAndWritesNothing) {
    const ChangeCase& c = GetParam();
    OpenSavedRecord();
    // Snapshot taken after opening, and the preview cleared, so only what the change itself does
    // is counted.
    const QMap<QString, QByteArray> filesBefore = FilesUnder(folder.path());
    preview.Clear();

    c.change(*this);

    // Exactly one Show: a change neither stops nor restarts the preview.
    ASSERT_EQ(preview.calls, std::vector<Call>{Call::Show});
    // The preview gets the same values as the window's stored record.
    EXPECT_EQ(preview.shown.front(), Record(0));
    c.expect(preview.shown.front());
    QMap<QString, QByteArray> filesAfter = FilesUnder(folder.path());
    // Record changes mark the list entry and write no file. The sound map marks nothing and goes
    // to the configuration file, which is dropped from the later snapshot; the comparison then
    // also needs that file to be absent beforehand.
    if (c.inRecord) {
        EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("a.dat(更新)")});
        EXPECT_TRUE(filesAfter == filesBefore) << "a change reached a file before saving";
    } else {
        EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("a.dat")});
        filesAfter.remove(ConfigurationFile(state));
        EXPECT_TRUE(filesAfter == filesBefore);
    }
}

// Test names come from ChangeCase::name, so each name must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Changes, EachChangeTest,
    ::testing::Values(
        ChangeCase{"DisplayInterval",
                   [](RecordPreviewTest& t) {
                       // Leaving the box is what checks and stores the typed value.
                       t.TypeAndLeave(QStringLiteral("txtWait"), QStringLiteral("77"));
                   },
                   [](const DisplaySetting& r) { EXPECT_EQ(r.Wait, 77); }},
        ChangeCase{"DataFile",
                   [](RecordPreviewTest& t) {
                       t.TypeAndLeave(QStringLiteral("txtDataFile"),
                                      t.ProgramFile(QStringLiteral("other.txt")));
                   },
                   [](const DisplaySetting& r) { EXPECT_TRUE(r.DataFile.endsWith("other.txt")); }},
        ChangeCase{"DataFileFromDialog",
                   [](RecordPreviewTest& t) {
                       // The fake file dialog is queued to answer with other.txt.
                       t.dialogs.openAnswers = {t.ProgramFile(QStringLiteral("other.txt"))};
                       t.Button(QStringLiteral("cmdDataFile"))->click();
                   },
                   [](const DisplaySetting& r) { EXPECT_TRUE(r.DataFile.endsWith("other.txt")); }},
        ChangeCase{"GridOption",
                   [](RecordPreviewTest& t) { t.Button(QStringLiteral("optWord1"))->click(); },
                   [](const DisplaySetting& r) { EXPECT_EQ(r.Mode, DisplayMode::Grid); }},
        ChangeCase{
            "ColourRuleOption",
            [](RecordPreviewTest& t) { t.Button(QStringLiteral("optGrad2"))->click(); },
            [](const DisplaySetting& r) { EXPECT_EQ(r.ColorType, ColorRule::VerticalGradient); }},
        ChangeCase{"SoundCheckBox",
                   [](RecordPreviewTest& t) { t.Button(QStringLiteral("chkPlay"))->click(); },
                   [](const DisplaySetting& r) { EXPECT_FALSE(r.PlaySound); }},
        ChangeCase{"RandomCheckBox",
                   [](RecordPreviewTest& t) { t.Button(QStringLiteral("chkRandom2"))->click(); },
                   [](const DisplaySetting& r) { EXPECT_TRUE(r.RandomFlags[2]); }},
        ChangeCase{"Font",
                   [](RecordPreviewTest& t) {
                       // The size 30.4 is stored as 30, as the check below expects.
                       t.dialogs.fontAnswers.push_back(
                           FontChoice{QStringLiteral("IPAGothic"), 30.4, true, true});
                       t.Button(QStringLiteral("cmdFont"))->click();
                   },
                   [](const DisplaySetting& r) {
                       EXPECT_EQ(r.FontName, QStringLiteral("IPAGothic"));
                       EXPECT_EQ(r.FontSize, 30);
                       EXPECT_TRUE(r.FontBold && r.FontItalic);
                   }},
        ChangeCase{"Colour",
                   [](RecordPreviewTest& t) {
                       // The queued colour answer; cmdColor4 must land in Colors[4].
                       t.dialogs.colorAnswers.push_back(PackRGB(1, 2, 3));
                       t.Button(QStringLiteral("cmdColor4"))->click();
                   },
                   [](const DisplaySetting& r) {
                       EXPECT_EQ(r.Colors[4], (RGBTriple{1, 2, 3}));
                   }},
        ChangeCase{"DigitColourDialog",
                   [](RecordPreviewTest& t) {
                       // Button N3 of the dialog opened from cmdNumber1 is expected at index 13 of
                       // NumberColors.
                       t.dialogs.colorAnswers.push_back(PackRGB(4, 5, 6));
                       t.WhileOpen(QStringLiteral("cmdNumber1"), [](QDialog& dialog) {
                           RecordPreviewTest::Child<QAbstractButton>(dialog,
                                                                     QStringLiteral("cmdColorN3"))
                               ->click();
                       });
                   },
                   [](const DisplaySetting& r) {
                       EXPECT_EQ(r.NumberColors[13], (RGBTriple{4, 5, 6}));
                   }},
        ChangeCase{"EraseDialogOption",
                   [](RecordPreviewTest& t) {
                       t.WhileOpen(QStringLiteral("cmdOff"), [](QDialog& dialog) {
                           RecordPreviewTest::Child<QAbstractButton>(dialog,
                                                                     QStringLiteral("optOff1"))
                               ->click();
                       });
                   },
                   [](const DisplaySetting& r) { EXPECT_FALSE(r.FadeOut); }},
        ChangeCase{"EraseDialogBox",
                   [](RecordPreviewTest& t) {
                       // The value 9 is typed over the selection and stored when Tab leaves the
                       // box.
                       t.WhileOpen(QStringLiteral("cmdOff"), [](QDialog& dialog) {
                           auto* box = RecordPreviewTest::Child<QLineEdit>(
                               dialog, QStringLiteral("txtWordLine"));
                           box->setFocus(Qt::MouseFocusReason);
                           box->selectAll();
                           QTest::keyClicks(box, QStringLiteral("9"));
                           QTest::keyClick(box, Qt::Key_Tab);
                       });
                   },
                   [](const DisplaySetting& r) { EXPECT_EQ(r.WordLine, 9); }},
        ChangeCase{"SoundMapDialog",
                   [](RecordPreviewTest& t) {
                       // The sound map is edited and accepted; nothing in the record changes, so
                       // expect checks nothing and inRecord is false.
                       t.WhileOpenFromMenu(QStringLiteral("mnuSetting"), [](QDialog& dialog) {
                           RecordPreviewTest::Child<QLineEdit>(dialog, QStringLiteral("txtFile0"))
                               ->setText(QStringLiteral("minus"));
                           dialog.accept();
                       });
                   },
                   [](const DisplaySetting&) {}, false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// Typing marks the record at once, but the preview waits for the value to be checked and stored.
TEST_F(RecordPreviewTest, TypingShowsNothingUntilTheValueIsStored) {
    OpenSavedRecord();
    preview.Clear();
    auto* wait = Find<QLineEdit>(QStringLiteral("txtWait"));
    wait->setFocus(Qt::MouseFocusReason);
    wait->selectAll();
    // A negative wait, typed without leaving the box.
    QTest::keyClicks(wait, QStringLiteral("-5"));
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("a.dat(更新)")});
    EXPECT_TRUE(preview.calls.empty());

    // Leaving the box checks the value; -5 is refused with one message and is not stored.
    QTest::keyClick(wait, Qt::Key_Tab);
    EXPECT_EQ(messages.shown.size(), 1u) << "a refused value is not stored";
    EXPECT_TRUE(preview.calls.empty());

    // A valid value stored on leaving the box gives exactly one Show, carrying 12.
    TypeAndLeave(QStringLiteral("txtWait"), QStringLiteral("12"));
    ASSERT_EQ(preview.calls, std::vector<Call>{Call::Show});
    EXPECT_EQ(preview.shown.front().Wait, 12);

    // Saving checks every box again; the values stored already are no change.
    preview.Clear();
    // Saving checks the boxes again, but 12 is already stored, so the preview gets no call.
    Trigger(QStringLiteral("mnuSave"));
    EXPECT_EQ(ReadBack(Record(0).FilePath).Wait, 12);
    EXPECT_TRUE(preview.calls.empty());
}

// A cancelled colour dialog and an erase dialog opened and closed mark the record, as they always
// have, but change nothing to show.
TEST_F(RecordPreviewTest, WhatKeepsTheValuesShowsNothing) {
    OpenSavedRecord();
    const DisplaySetting before = Record(0);
    preview.Clear();
    // No colour answer is queued, so the colour dialog comes back cancelled.
    Button(QStringLiteral("cmdColor1"))->click();
    WhileOpen(QStringLiteral("cmdOff"), [](QDialog&) {});
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("a.dat(更新)")});
    EXPECT_TRUE(preview.calls.empty());
    // Apart from the Modified flag, the record must be equal to the one before.
    DisplaySetting unmarked = Record(0);
    unmarked.Modified = false;
    EXPECT_EQ(unmarked, before);
}

TEST_F(RecordPreviewTest, ShowsTheFirstRecordAndEachRecordSelected) {
    LoadRecords(
        {WriteSettings(QStringLiteral("a.dat")),
         WriteSettings(QStringLiteral("b.dat"), [](DisplaySetting& record) { record.Wait = 50; })});
    Open();
    // Opening stops the preview, shows the first record and runs it, in that order.
    EXPECT_EQ(preview.calls, (std::vector<Call>{Call::Stop, Call::Show, Call::Run}));
    EXPECT_EQ(preview.shown, std::vector<DisplaySetting>{Record(0)});

    // Row 1 and then row 0, so selection is checked in both directions.
    for (int row : {1, 0}) {
        preview.Clear();
        Select(row);
        EXPECT_EQ(preview.calls, std::vector<Call>{Call::Show}) << row;
        EXPECT_EQ(preview.shown, std::vector<DisplaySetting>{Record(row)}) << row;
        EXPECT_FALSE(Record(row).Modified) << "selecting is not a change";
    }

    // The record that takes a deleted one's place shows.
    preview.Clear();
    // Row 0 is selected after the loop, so deleting it leaves b.dat, whose Wait of 50 must show
    // next.
    Trigger(QStringLiteral("mnuDelete"));
    EXPECT_EQ(preview.calls, std::vector<Call>{Call::Show});
    EXPECT_EQ(preview.shown.front().Wait, 50);
}

TEST_F(RecordPreviewTest, AnEmptyListShowsNothingAndItsControlsChangeNothing) {
    state.Settings.clear();
    Open();
    // With no record, the preview is told to show nothing but still runs.
    EXPECT_EQ(preview.calls, (std::vector<Call>{Call::Stop, Call::ShowNothing, Call::Run}));
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("chkPlay"))->isEnabled());
    Trigger(QStringLiteral("mnuSave"));
    // Saving with no record opens no save dialog.
    EXPECT_TRUE(dialogs.saved.empty()) << "no record to save";

    // A new list has its default record, which shows.
    preview.Clear();
    Trigger(QStringLiteral("mnuNew"));
    EXPECT_EQ(preview.calls, std::vector<Call>{Call::Show});
    EXPECT_TRUE(Find<QWidget>(QStringLiteral("chkPlay"))->isEnabled());
}

TEST_F(RecordPreviewTest, RunsOnlyWhileItCanBeSeen) {
    Open();
    preview.Clear();

    // The first trigger hides the preview and the second shows it again, so the calls are Stop and
    // then Run.
    PreviewItem()->trigger();
    EXPECT_FALSE(Miniature()->isVisible());
    PreviewItem()->trigger();
    EXPECT_TRUE(Miniature()->isVisible());
    EXPECT_EQ(preview.calls, (std::vector<Call>{Call::Stop, Call::Run}));

    preview.Clear();
    // Minimising stops the preview and restoring runs it again.
    window->showMinimized();
    window->showNormal();
    EXPECT_EQ(preview.calls, (std::vector<Call>{Call::Stop, Call::Run}));

    // Hidden, it stays still when the window comes back.
    PreviewItem()->trigger();
    preview.Clear();
    window->showMinimized();
    window->showNormal();
    EXPECT_TRUE(preview.calls.empty());

    // Showing it again runs it even though the window was minimised and restored while it was
    // hidden.
    PreviewItem()->trigger();
    EXPECT_EQ(preview.calls, std::vector<Call>{Call::Run});
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    preview.Clear();
    // Closing the window stops a running preview.
    window->close();
    EXPECT_EQ(preview.calls, std::vector<Call>{Call::Stop});
}

// Beside the controls, to the right, at their top, in the screen's shape; hiding it gives the
// window back its own size.
TEST_F(RecordPreviewTest, StandsBesideTheControlsAndHidingItShrinksTheWindow) {
    // Starts hidden, so the window opens at its own size.
    WriteConfiguration("[Preview]\nShow=0\n");
    Open();
    const QSize ownSize = window->size();
    const int controlsRight =
        Find<QWidget>(QStringLiteral("cmdFolda"))->mapTo(window.get(), QPoint()).x() +
        Find<QWidget>(QStringLiteral("cmdFolda"))->width();

    PreviewItem()->trigger();
    const QRect shown(Miniature()->mapTo(window.get(), QPoint()), Miniature()->size());
    EXPECT_EQ(window->height(), ownSize.height());
    // The window grows by an 8-pixel gap plus the preview's width: for example, a preview 320
    // pixels wide adds 328.
    EXPECT_EQ(window->width(), ownSize.width() + 8 + shown.width());
    EXPECT_GT(shown.left(), controlsRight);
    EXPECT_LT(shown.top(),
              Find<QWidget>(QStringLiteral("lstFile"))->mapTo(window.get(), QPoint()).y());
    // A 16:9 shape within a pixel: 320 wide means 180 high.
    EXPECT_NEAR(shown.width() * 9.0 / 16.0, shown.height(), 1.0);
    EXPECT_EQ(Miniature()->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(Miniature()->accessibleName(), QStringLiteral("プレビュー"));

    PreviewItem()->trigger();
    EXPECT_EQ(window->size(), ownSize);
}

TEST_F(RecordPreviewTest, TheChoiceIsKeptForTheNextStartAndTheListKeepsItsLines) {
    const QString path = WriteSettings(QStringLiteral("a.dat"));
    LoadRecords({path});
    Open();
    EXPECT_TRUE(PreviewItem()->isChecked()) << "shown by default";
    EXPECT_TRUE(Miniature()->isVisible());
    PreviewItem()->trigger();
    // Hiding writes the choice at once; with no earlier file, the file holds only this section,
    // with LF line ends.
    EXPECT_EQ(Configuration(), QByteArray("[Preview]\nShow=0\n"));

    window.reset();
    preview.Clear();
    Open();
    EXPECT_FALSE(PreviewItem()->isChecked());
    EXPECT_FALSE(Miniature()->isVisible());
    // Hidden at start: the preview is stopped and given its record, but not run.
    EXPECT_EQ(preview.calls, (std::vector<Call>{Call::Stop, Call::Show}));

    // The list is written around the section, which stays as it was.
    const QByteArray written = "; kept\r\n[DataFile]\r\nFilesuu=1\r\nFile 0=" + path.toUtf8() +
                               "\r\n[Preview]\r\nShow = 0\r\n[Random]\r\nDisRand=0\r\n";
    window.reset();
    WriteConfiguration(written);
    Open();
    Trigger(QStringLiteral("mnuSave"));
    // Captured before closing, because closing appends the [Window] section with this position.
    const QPoint place = window->pos();
    window->close();
    EXPECT_EQ(Configuration(), written + QStringLiteral("\r\n[Window]\r\nLeft=%1\r\nTop=%2\r\n")
                                             .arg(place.x())
                                             .arg(place.y())
                                             .toUtf8());
}

TEST_F(RecordPreviewTest, AChoiceThatCannotBeKeptIsReportedAndStillHolds) {
    Open();
    // A folder where the file should be: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(ConfigurationFile(state)));
    PreviewItem()->trigger();
    // The preview is hidden even though the choice could not be written.
    EXPECT_FALSE(Miniature()->isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(
        QStringLiteral("プレビューの表示を保存できませんでした。")));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("エラー"));
}

}  // namespace
}  // namespace zeto
