#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/child_process.hpp"

namespace leap::test {

/// The path of the built leapling-cloud program.
std::string cloudBinary();

/// A real `leapling-cloud serve` on a free loopback port, stopped when the object goes.
class CloudServiceProcess final {
public:
    /// Starts the service with the store options (`--data-dir DIR` or `--db URL`) and any
    /// further serve options, and waits until it listens. Throws std::runtime_error when
    /// it does not come up.
    CloudServiceProcess(const std::vector<std::string>& storeOptions,
                        const std::vector<std::string>& serveOptions = {});

    int port() const { return port_; }
    pid_t pid() const { return process_->pid(); }
    /// Stops the service; answers its exit code.
    int stop() { return process_->stop(); }

private:
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

/// Runs `leapling-cloud` with the arguments to its end (operator commands).
CommandResult runCloudCommand(const std::vector<std::string>& arguments);

}  // namespace leap::test
