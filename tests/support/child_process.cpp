/*
 * Runs programs with fork and exec and reads their output through pipes, either as a child read
 * line by line while it lives or as one command run to its end. Both paths look up the user and
 * build the argument array before fork(), since neither step is async-signal-safe. A line-by-line
 * child keeps the pipe's read end and the bytes not yet handed out as lines. Its exit code is
 * remembered once it has been waited for, so the destructor may follow an explicit stop().
 */
#include "support/child_process.hpp"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace leap::test {

namespace {

struct UserIds {
    uid_t uid = 0;
    gid_t gid = 0;
};

// Nothing means the child keeps the current user: none was asked for, or the test is not root and
// so could not switch.
std::optional<UserIds> lookUpUser(const std::optional<std::string>& user) {
    if (!user || !runningAsRoot()) {
        return std::nullopt;
    }
    const passwd* entry = getpwnam(user->c_str());
    if (entry == nullptr) {
        throw std::runtime_error("no user " + *user + " to run as");
    }
    return UserIds{entry->pw_uid, entry->pw_gid};
}

/// In the child after fork(): points the outputs at the pipes, drops to the user and
/// replaces itself with the program. Only async-signal-safe calls from here on.
[[noreturn]] void becomeChild(char* const* argv, int outWrite, int errWrite,
                              const std::optional<UserIds>& user) {
    // The copy dup2 makes does not inherit close-on-exec, so it survives execv while the original
    // pipe ends close.
    dup2(outWrite, STDOUT_FILENO);
    if (errWrite >= 0) {
        dup2(errWrite, STDERR_FILENO);
    }
    if (user) {
        // The groups must change before the user, because after setuid the process no longer has
        // the right to change them.
        if (setgroups(0, nullptr) != 0 || setgid(user->gid) != 0 || setuid(user->uid) != 0) {
            _exit(126);
        }
    }
    execv(argv[0], argv);
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
    // from the test, which would otherwise run or print twice.
    _exit(127);
}

// The pointers borrow from argv, which must outlive them; the closing null is how execv finds the
// end.
std::vector<char*> cArguments(const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    pointers.reserve(argv.size() + 1);
    for (const std::string& argument : argv) {
        pointers.push_back(const_cast<char*>(argument.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    while (true) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    return text;
}

int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool runningAsRoot() {
    return geteuid() == 0;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::optional<std::string>& runAsUser) {
    const auto user = lookUpUser(runAsUser);
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<char*> arguments = cArguments(argv);
    pid_ = fork();
    if (pid_ < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        becomeChild(arguments.data(), pipeFds[1], -1, user);
    }
    // While the test held this write end open, reading would never report end of file, even after
    // the child exits.
    close(pipeFds[1]);
    out_ = pipeFds[0];
}

ChildProcess::~ChildProcess() {
    stop();
    if (out_ >= 0) {
        close(out_);
    }
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // The buffer is searched before reading, as one read may bring several lines: after
        // "one\ntwo\nth", two calls return "one" and "two" and "th" waits for its rest.
        const std::size_t newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd watch{out_, POLLIN, 0};
        if (poll(&watch, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char buffer[1024];
        const ssize_t got = read(out_, buffer, sizeof buffer);
        if (got <= 0) {
            return std::nullopt;
        }
        buffered_.append(buffer, static_cast<std::size_t>(got));
    }
}

int ChildProcess::stop(std::chrono::milliseconds grace) {
    if (exited_ || pid_ <= 0) {
        return exitCode_;
    }
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    int status = 0;
    // Zero means the child still runs, so this polls every 5 ms until it exits or the grace period
    // ends.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    exited_ = true;
    exitCode_ = exitCodeOf(status);
    return exitCode_;
}

CommandResult ChildProcess::run(const std::vector<std::string>& argv,
                                const std::optional<std::string>& runAsUser) {
    const auto user = lookUpUser(runAsUser);
    int outPipe[2];
    int errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<char*> arguments = cArguments(argv);
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        becomeChild(arguments.data(), outPipe[1], errPipe[1], user);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    CommandResult result;
    // Both pipes are drained at once. Read in turn, a child blocked on a full stderr pipe would
    // never close stdout, and both sides would wait forever.
    std::thread errReader([&] { result.err = readAll(errPipe[0]); });
    result.out = readAll(outPipe[0]);
    errReader.join();
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.exitCode = exitCodeOf(status);
    return result;
}

}  // namespace leap::test
