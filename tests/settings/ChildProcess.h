// Running part of a test in a forked child: with writes that fail as on a full disk, or to be
// killed part way.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace zeto {

// Starts `body` in a child process; the child exits with what `body` returns.
inline pid_t StartChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());
    }
    return child;
}

// The child's exit code, or -1 when it was killed.
inline int WaitForChild(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `body` in a child whose files cannot grow past `limit` bytes: a write beyond fails with
// EFBIG, as one fails with ENOSPC on a full disk. Returns the child's exit code.
inline int RunWithFileSizeLimit(rlim_t limit, const std::function<int()>& body) {
    return WaitForChild(StartChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        return body();
    }));
}

}  // namespace zeto
