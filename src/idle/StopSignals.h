// SIGTERM, SIGHUP and SIGINT to the watcher as a Qt signal, so it ends its saver before itself.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace zeto {

// One at a time. The handlers stay until the process ends: the watcher dies of the signal
// afterwards (FinishProgram raises it again with the default action).
class StopSignals : public QObject {
    Q_OBJECT

public:
    StopSignals();

signals:
    void Arrived(int signal);

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zeto
