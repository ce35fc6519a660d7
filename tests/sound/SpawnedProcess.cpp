// A child process started with posix_spawn, which dies with the test.
#include "SpawnedProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <thread>
#include <vector>

namespace zeto::test {

namespace {

// `End` allows 2 s after SIGTERM before it kills the process.
constexpr int kEndingMs = 2'000;

// Null-terminated pointers into `strings`, which must outlive them.
std::vector<char*> Pointers(std::vector<QByteArray>& strings) {
    // The pointers aim into each QByteArray's data, so they hold only while `strings` lives
    // unchanged. The final null ends argv or envp as `posix_spawn` requires.
    std::vector<char*> pointers;
    for (QByteArray& string : strings) {
        pointers.push_back(string.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

SpawnedProcess::~SpawnedProcess() {
    End();
}

bool SpawnedProcess::Start(const QString& program, const QStringList& arguments,
                           const QStringList& environment, const QString& output,
                           const QString& errors) {
    // A test that crashes or is killed must not leave its servers behind.
    std::vector<QByteArray> argumentBytes{"setpriv", "--pdeathsig", "KILL", "--",
                                          QFile::encodeName(program)};
    // The program runs under setpriv with a parent-death signal of KILL. argv is therefore setpriv
    // --pdeathsig KILL -- program followed by the arguments.
    for (const QString& argument : arguments) {
        argumentBytes.push_back(argument.toLocal8Bit());
    }
    std::vector<QByteArray> environmentBytes;
    // Only the given environment reaches the child, not this process's own.
    for (const QString& variable : environment) {
        environmentBytes.push_back(variable.toLocal8Bit());
    }
    const QByteArray outputPath = QFile::encodeName(output);
    const QByteArray errorsPath = QFile::encodeName(errors);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With no output file the child keeps this process's standard output.
    if (!output.isEmpty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    // Opened for appending, so several processes can share one log file.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.constData(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::vector<char*> argv = Pointers(argumentBytes);
    const std::vector<char*> envp = Pointers(environmentBytes);
    const bool started =
        posix_spawnp(&id_, "setpriv", &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Reset so `Running` and `End` treat a failed start as no process.
    if (!started) {
        id_ = -1;
    }
    return started;
}

bool SpawnedProcess::Running() {
    if (id_ < 0) {
        return false;
    }
    // WNOHANG gives 0 while the child lives. Otherwise this has reaped it, or failed, and either
    // way `id_` becomes -1.
    if (waitpid(id_, nullptr, WNOHANG) == 0) {
        return true;
    }
    id_ = -1;
    return false;
}

void SpawnedProcess::End() {
    if (!Running()) {
        return;
    }
    // The pid is setpriv's, which after exec is the program itself.
    kill(id_, SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (Running() && waited.elapsed() < kEndingMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (Running()) {
        // Still running after 2 s: SIGKILL, then a blocking wait reaps it.
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
        id_ = -1;
    }
}

}  // namespace zeto::test
