// The termination signals: the handler's care for the code it interrupts, which thread takes the
// signals, and the modal windows and message boxes that must not hold up the end.
#include "platform/qt/TerminationSignals.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <thread>

#include "platform/TerminationSignalsBlocked.h"
#include "platform/qt/QtMessageBoxes.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

class TerminationSignalsTest : public test::QtTest {};

bool BlockedHere(int signal) {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

// The handler runs between any two instructions: errno stays what the interrupted code set, also
// once the loop has not read the socket for so long that it is full and the write fails (and does
// not block, or this test would never end).
TEST_F(TerminationSignalsTest, TheHandlerKeepsErrnoAndNeverWaitsForTheLoop) {
    const TerminationSignals termination([] {});
    for (int i = 0; i < 20000; ++i) {
        errno = EDOM;
        std::raise(SIGTERM);
        ASSERT_EQ(errno, EDOM) << "after signal " << i + 1;
    }
    EXPECT_EQ(TerminationSignalReceived(), SIGTERM);
}

// A signal that came while the main thread held them blocked (while the application started) is
// taken once the handler is in place, not by the default action, which would end the test.
TEST_F(TerminationSignalsTest, ASignalHeldBackWhileBlockedArrivesOnceTheHandlerIsInPlace) {
    BlockTerminationSignals();
    std::raise(SIGINT);
    int calls = 0;
    const TerminationSignals termination([&calls] { ++calls; });
    EXPECT_FALSE(BlockedHere(SIGINT));
    EXPECT_EQ(TerminationSignalReceived(), SIGINT);
    EXPECT_TRUE(test::RunEventsUntil([&calls] { return calls == 1; }));
}

// Threads started after the main thread took the signals on: ours block them from their start, and
// one of Qt's that is handed a signal passes it on to the main thread and blocks them from then on.
TEST_F(TerminationSignalsTest, OnlyTheMainThreadTakesTheSignals) {
    const TerminationSignals termination([] {});
    bool blockedInOurs = false;
    {
        const TerminationSignalsBlocked blocked;
        std::thread([&blockedInOurs] {
            blockedInOurs = BlockedHere(SIGTERM) && BlockedHere(SIGINT) && BlockedHere(SIGHUP);
        }).join();
    }
    EXPECT_TRUE(blockedInOurs);
    EXPECT_FALSE(BlockedHere(SIGTERM)) << "the main thread's mask was not put back";

    bool blockedAfter = false;
    std::thread([&blockedAfter] {
        std::raise(SIGHUP);
        blockedAfter = BlockedHere(SIGTERM) && BlockedHere(SIGINT) && BlockedHere(SIGHUP);
    }).join();
    EXPECT_TRUE(blockedAfter);
    EXPECT_EQ(TerminationSignalReceived(), SIGHUP);
}

// A message box opened inside a dialog's own loop: both close, innermost first, before the call,
// which then finds no modal window left; a box asked for after the signal is not shown.
TEST_F(TerminationSignalsTest, ClosesEveryModalWindowBeforeTheCall) {
    int calls = 0;
    bool modalLeftAtCall = true;
    const TerminationSignals termination([&] {
        ++calls;
        modalLeftAtCall = QApplication::activeModalWidget() != nullptr;
    });
    QDialog dialog;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("エラー"),
                    QStringLiteral("保存できません"), QMessageBox::Ok);
    int boxResult = -1;
    QTimer::singleShot(0, &dialog, [&] {
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        boxResult = box.exec();
    });
    // Only a broken build waits this long.
    bool waitedOut = false;
    QTimer::singleShot(20000, &dialog, [&] {
        waitedOut = true;
        box.done(QMessageBox::Ok);
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(waitedOut);
    EXPECT_NE(boxResult, QMessageBox::Ok);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(modalLeftAtCall);

    testing::internal::CaptureStderr();
    QtMessageBoxes().Show(QStringLiteral("一覧を保存できませんでした。\n理由"),
                          QStringLiteral("エラー"), MessageIcon::Warning);
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()),
              QStringLiteral("zeto: エラー: 一覧を保存できませんでした。 理由\n"));
}

}  // namespace
}  // namespace zeto
