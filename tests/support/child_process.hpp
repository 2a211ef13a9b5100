#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace leap::test {

/// What a finished command printed and how it ended.
struct CommandResult {
    int exitCode = -1;  ///< -1 when it was killed or did not start
    std::string out;
    std::string err;
};

/// A program run as a child of the test, its stdout on a pipe the test reads, its stderr
/// going where the test's goes. Ended with SIGTERM (then SIGKILL) when the object goes.
class ChildProcess final {
public:
    /// Starts argv[0] (a path) with the arguments. When `runAsUser` is given and the test
    /// runs as root, the child drops to that user first. Throws std::runtime_error when it
    /// cannot start.
    explicit ChildProcess(const std::vector<std::string>& argv,
                          const std::optional<std::string>& runAsUser = std::nullopt);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line the child prints, without its newline; nothing when it does not come
    /// within the timeout or the child closed its output.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);

    /// Sends SIGTERM and waits for the exit; answers the exit code (-1 when killed).
    int stop(std::chrono::milliseconds grace = std::chrono::seconds(10));

    pid_t pid() const { return pid_; }

    /// Runs a command to its end, capturing both outputs.
    static CommandResult run(const std::vector<std::string>& argv,
                             const std::optional<std::string>& runAsUser = std::nullopt);

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffered_;
    bool exited_ = false;
    int exitCode_ = -1;
};

/// True when the test runs as root (then servers that refuse root run as "nobody").
bool runningAsRoot();

}  // namespace leap::test
