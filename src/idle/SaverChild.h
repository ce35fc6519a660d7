// The screen saver run as a child process, so a fault in drawing never ends the watcher.
#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

namespace zeto {

class SaverChild : public QObject {
    Q_OBJECT

public:
    // The watcher runs its own program with "/s"; tests give another.
    SaverChild(QString program, QStringList arguments);
    // A saver still running is killed (QProcess's own end), quietly: Ended() is not emitted.
    ~SaverChild() override;

    void Start();
    // SIGTERM, and SIGKILL when it has not ended 5 s later. Ended() follows.
    void Stop();
    bool Running() const;

signals:
    // `failure` is empty when it ended as a run ends (status 0, or the signal it was stopped by),
    // else says how it failed ("signal 11", "status 1", or why it could not start).
    void Ended(const QString& failure);

private:
    void OnFinished(int code, QProcess::ExitStatus status);

    QProcess process_;
    QTimer killTimer_;
    bool stopping_ = false;
};

}  // namespace zeto
