// The screen saver run as a child process; it dies with the watcher even when the watcher is
// killed.
#include "idle/SaverChild.h"

#include <sys/prctl.h>
#include <csignal>

namespace zeto {

namespace {

constexpr int kStopGraceMs = 5000;

}  // namespace

SaverChild::SaverChild(QString program, QStringList arguments) {
    process_.setProgram(program);
    process_.setArguments(arguments);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    // A watcher that dies without cleaning up (SIGKILL) takes its saver with it.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    killTimer_.setSingleShot(true);
    killTimer_.setInterval(kStopGraceMs);
    connect(&killTimer_, &QTimer::timeout, &process_, &QProcess::kill);
    connect(&process_, &QProcess::finished, this, &SaverChild::OnFinished);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Every other error is followed by finished().
        if (error == QProcess::FailedToStart) {
            emit Ended(process_.errorString());
        }
    });
}

// QProcess kills and waits for a running child as it goes, and says it finished: by then the
// timer and whoever listens to Ended() may be gone.
SaverChild::~SaverChild() {
    disconnect(&process_, nullptr, this, nullptr);
}

void SaverChild::Start() {
    stopping_ = false;
    process_.start();
}

void SaverChild::Stop() {
    if (!Running()) {
        return;
    }
    stopping_ = true;
    process_.terminate();
    killTimer_.start();
}

bool SaverChild::Running() const {
    return process_.state() != QProcess::NotRunning;
}

void SaverChild::OnFinished(int code, QProcess::ExitStatus status) {
    killTimer_.stop();
    QString failure;
    if (status == QProcess::CrashExit && !stopping_) {
        // QProcess gives the signal's number as the exit code of a crash.
        failure = QStringLiteral("signal %1").arg(code);
    } else if (status == QProcess::NormalExit && code != 0) {
        failure = QStringLiteral("status %1").arg(code);
    }
    stopping_ = false;
    emit Ended(failure);
}

}  // namespace zeto
