/*
 * Starts the service as a child process and learns its port from the first line it prints, or runs
 * the same program once for a single command.
 */
#include "support/cloud_service_process.hpp"

#include <regex>
#include <stdexcept>

namespace leap::test {

std::string cloudBinary() {
    return LEAPLING_CLOUD_BINARY;
}

CloudServiceProcess::CloudServiceProcess(const std::vector<std::string>& storeOptions,
                                         const std::vector<std::string>& serveOptions) {
    // Port 0 lets the system pick a free port.
    std::vector<std::string> argv{cloudBinary(), "serve", "--listen", "127.0.0.1:0"};
    argv.insert(argv.end(), storeOptions.begin(), storeOptions.end());
    argv.insert(argv.end(), serveOptions.begin(), serveOptions.end());
    process_ = std::make_unique<ChildProcess>(argv);
    const auto line = process_->readLine(std::chrono::seconds(30));
    static const std::regex kListening(R"(listening on http://127\.0\.0\.1:(\d+) )");
    std::smatch match;
    if (!line || !std::regex_search(*line, match, kListening)) {
        // Throwing here also destroys process_, which stops a child that is still running.
        throw std::runtime_error("leapling-cloud did not start: " + line.value_or("(no output)"));
    }
    port_ = std::stoi(match[1].str());
}

CommandResult runCloudCommand(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{cloudBinary()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return ChildProcess::run(argv);
}

}  // namespace leap::test
