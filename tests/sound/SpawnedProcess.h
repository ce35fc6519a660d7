// A child process of the sound tests, killed when the test dies.
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>

namespace zeto::test {

// Started with posix_spawn rather than QProcess: ThreadSanitizer does not see the clone QProcess
// makes, and from then on reports races on every lock the test's threads share.
class SpawnedProcess {
public:
    SpawnedProcess() = default;
    // Ends it, as End does.
    ~SpawnedProcess();
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    // Starts `program` with `arguments` and the `environment` (NAME=value), its standard output
    // into the file `output` unless that is empty and its standard error appended to `errors`;
    // false when it could not be started.
    bool Start(const QString& program, const QStringList& arguments, const QStringList& environment,
               const QString& output, const QString& errors);
    bool Running();
    pid_t Id() const { return id_; }
    // Asks it to end, kills it when it has not after a while, and waits for it.
    void End();

private:
    pid_t id_ = -1;
};

}  // namespace zeto::test
