// The real settings window with its live miniature: every change to the edited record shows in
// the miniature as a fresh run of it, no file changes, and a miniature out of sight takes no steps.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QMap>
#include <QMouseEvent>
#include <functional>
#include <memory>

#include "ReferenceRun.h"
#include "editor/SettingsWindow.h"
#include "fakes/FakeMessageBoxes.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSound.h"
#include "fakes/RecordingFullScreenRun.h"
#include "fakes/ScriptedDialogs.h"
#include "miniature/LiveMiniature.h"
#include "settings/PackedColors.h"
#include "settings/SettingsFile.h"
#include "support/RecordFolderTest.h"

namespace zeto::test {
namespace {

// Maps each file under `folder`, subfolders included, to its contents. Comparing two such maps
// catches any file written, added or removed.
QMap<QString, QByteArray> FilesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files[file.fileName()] = file.readAll();
    }
    return files;
}

// Shared by the miniature and ReferenceRun, so both draw the same random values.
const RandomSource::Clock kFrozenClock = [] { return std::uint64_t{3}; };

class SettingsWindowMiniatureTest : public RecordFolderTest {
public:
    // Two saved records: pi on {0, 0, 128} and e on {200, 0, 0}. The file snapshot is taken after
    // the window is shown.
    void SetUp() override {
        RecordFolderTest::SetUp();
        AddSavedRecord(QStringLiteral("pi.dat"), QStringLiteral("pi.txt"),
                       "3.14159265358979323846264338327950288", {0, 0, 128});
        AddSavedRecord(QStringLiteral("e.dat"), QStringLiteral("e.txt"),
                       "2.71828182845904523536028747135266249", {200, 0, 0});
        miniature = std::make_unique<LiveMiniature>(state, lengths, kFrozenClock);
        window =
            std::make_unique<SettingsWindow>(state, dialogs, messages, shell, *miniature, testRun);
        window->show();
        filesBefore = FilesUnder(folder.path());
    }

    // The window goes first because it was built holding a reference to *miniature.
    void TearDown() override {
        window.reset();
        miniature.reset();
    }

    // A record saved as `name`, showing `text` from `dataName`: one character a step.
    void AddSavedRecord(const QString& name, const QString& dataName, const QByteArray& text,
                        RGBTriple background) {
        DisplaySetting& record = AddRecord(dataName, text);
        record.FilePath = folder.filePath(name);
        record.SoundFolder = state.ProgramFolder;
        record.Wait = 1;
        record.FontSize = 36;
        record.Colors[kBackgroundColor] = background;
        // Writing the record gives its FilePath a real file, which FilesUnder then watches.
        const Outcome written = WriteSettingsFile(record, record.FilePath);
        ASSERT_TRUE(written.Ok()) << written.Reason().toStdString();
    }

    template <typename Widget>
    Widget* Find(const QString& name) {
        // A missing widget fails the test but still returns null. Callers that go on to use it
        // need their own ASSERT, as with the list.
        Widget* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // Lets the miniature take 20 steps, stops it, and compares its picture with `record` run
    // as many steps on an image of the same size, with the same random values.
    void ExpectMiniatureRuns(const DisplaySetting& record) {
        miniature->SetRunning(true);
        const long long before = miniature->StepsTaken();
        ASSERT_TRUE(RunEventsUntil([&] { return miniature->StepsTaken() >= before + 20; }));
        miniature->SetRunning(false);
        // Steps taken before the last Show started its fresh cycle are not the picture's.
        const long long steps = miniature->StepsTaken() - shownAt_;
        EXPECT_EQ(miniature->DrawingSurface().Image(),
                  ReferenceRun(state, record, miniature->DrawingSurface(), kFrozenClock, steps));
        // Left running afterwards, so the next case starts with the miniature in its usual running
        // state.
        miniature->SetRunning(true);
    }

    // Called just before a change that makes the window show the record again. It marks the step
    // count where the fresh cycle begins.
    void NoteShow() { shownAt_ = miniature->StepsTaken(); }

    ScriptedDialogs dialogs;
    FakeMessageBoxes messages;
    FakeShell shell;
    FakeSound lengths;
    RecordingFullScreenRun testRun;
    std::unique_ptr<LiveMiniature> miniature;
    std::unique_ptr<SettingsWindow> window;
    QMap<QString, QByteArray> filesBefore;
    long long shownAt_ = 0;
};

TEST_F(SettingsWindowMiniatureTest, EachChangeShowsInTheMiniatureAndNoFileChanges) {
    struct Case {
        const char* name;
        std::function<void(SettingsWindowMiniatureTest&)> change;
    };
    const Case cases[] = {
        {"background colour",
         [](SettingsWindowMiniatureTest& t) {
             // The answer is queued before the click, so the colour dialog the button opens
             // returns it.
             t.dialogs.colorAnswers.push_back(PackRGB(RGBTriple{0, 120, 0}));
             t.Find<QAbstractButton>(QStringLiteral("cmdColor0"))->click();
         }},
        {"font size",
         [](SettingsWindowMiniatureTest& t) {
             t.dialogs.fontAnswers.push_back(
                 FontChoice{QStringLiteral("ＭＳ ゴシック"), 72, false, false});
             t.Find<QAbstractButton>(QStringLiteral("cmdFont"))->click();
         }},
        {"display option",
         [](SettingsWindowMiniatureTest& t) {
             t.Find<QAbstractButton>(QStringLiteral("optWord1"))->click();
         }},
        {"erase mode",
         [](SettingsWindowMiniatureTest& t) {
             t.Find<QAbstractButton>(QStringLiteral("chkOff"))->click();
         }},
    };
    // The window starts the miniature on the selected record by itself once shown.
    ASSERT_TRUE(RunEventsUntil([&] { return miniature->StepsTaken() > 0; }))
        << "the selected record runs once the window shows";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy from before the change, so the check below can tell that the change reached the
        // record.
        const DisplaySetting before = state.Settings[0];
        NoteShow();
        c.change(*this);
        const DisplaySetting& after = state.Settings[0];
        ASSERT_TRUE(after.Colors != before.Colors || after.FontSize != before.FontSize ||
                    after.Mode != before.Mode || after.EraseOn != before.EraseOn)
            << "the change reached the record";
        ExpectMiniatureRuns(state.Settings[0]);
    }
    // After all four changes, no file under the folder has been written, added or removed.
    EXPECT_EQ(FilesUnder(folder.path()), filesBefore);
}

TEST_F(SettingsWindowMiniatureTest, SelectingAnotherRecordShowsIt) {
    auto* list = Find<QListWidget>(QStringLiteral("lstFile"));
    ASSERT_NE(list, nullptr);
    NoteShow();
    // Row 1 is the e record, whose background is {200, 0, 0}.
    list->setCurrentRow(1);
    ExpectMiniatureRuns(state.Settings[1]);
    EXPECT_EQ(miniature->DrawingSurface().BackColor(), PackRGB(RGBTriple{200, 0, 0}));
}

TEST_F(SettingsWindowMiniatureTest, AMinimisedWindowOrAHiddenMiniatureTakesNoSteps) {
    ASSERT_TRUE(RunEventsUntil([&] { return miniature->StepsTaken() > 0; }));
    // Paired hide and show actions. The preview menu item toggles, so triggering it twice hides
    // and then shows the miniature.
    const std::function<void()> hide[] = {
        [&] { window->showMinimized(); },
        [&] { Find<QAction>(QStringLiteral("mnuPreview"))->trigger(); },
    };
    const std::function<void()> show[] = {
        [&] { window->showNormal(); },
        [&] { Find<QAction>(QStringLiteral("mnuPreview"))->trigger(); },
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "minimised" : "hidden");
        hide[i]();
        // 50 ms lets any step already under way finish before the count is read.
        RunEventsFor(50);
        const long long stopped = miniature->StepsTaken();
        RunEventsFor(200);
        EXPECT_EQ(miniature->StepsTaken(), stopped);
        show[i]();
        // Showing again must resume stepping.
        EXPECT_TRUE(RunEventsUntil([&] { return miniature->StepsTaken() > stopped; }));
    }
}

TEST_F(SettingsWindowMiniatureTest, ATestRunFromTheMiniatureComesBackMarkedWithNoFileWritten) {
    // The colour is changed first, so the record is Modified and the test run gets an unsaved
    // edit.
    dialogs.colorAnswers.push_back(PackRGB(RGBTriple{0, 120, 0}));
    Find<QAbstractButton>(QStringLiteral("cmdColor0"))->click();
    auto* list = Find<QListWidget>(QStringLiteral("lstFile"));
    ASSERT_TRUE(state.Settings[0].Modified);
    // The list texts are kept to check that the run does not change how the records are listed.
    const QStringList texts{list->item(0)->text(), list->item(1)->text()};
    ASSERT_TRUE(RunEventsUntil([&] { return miniature->StepsTaken() > 0; }));

    const QPointF middle = QRectF(miniature->rect()).center();
    // The double-click lands on the miniature's centre and is sent to it directly.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, middle, miniature->mapToGlobal(middle),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(miniature.get(), &doubleClick);
    ASSERT_TRUE(testRun.Running());
    // The run receives the edited record, unsaved colour included.
    EXPECT_EQ(testRun.started, std::vector{state.Settings[0]});
    EXPECT_FALSE(window->isVisible());
    RunEventsFor(50);
    const long long paused = miniature->StepsTaken();
    RunEventsFor(200);
    EXPECT_EQ(miniature->StepsTaken(), paused) << "the miniature pauses while the run shows";

    // Ending the run brings the window back with the record still Modified and the miniature
    // stepping again.
    testRun.End();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ((QStringList{list->item(0)->text(), list->item(1)->text()}), texts);
    EXPECT_TRUE(state.Settings[0].Modified);
    EXPECT_TRUE(RunEventsUntil([&] { return miniature->StepsTaken() > paused; }));
    // Neither the run nor the return from it wrote a file.
    EXPECT_EQ(FilesUnder(folder.path()), filesBefore);
}

}  // namespace
}  // namespace zeto::test
