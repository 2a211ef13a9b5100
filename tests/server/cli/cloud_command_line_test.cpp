#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cloud_service_process.hpp"

namespace leap::test {
namespace {

TEST(CloudCommandLine, TellsItsVersionAndUsage) {
    const CommandResult version = runCloudCommand({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.starts_with("leapling-cloud ")) << version.out;
    for (const char* help : {"-h", "--help"}) {
        const CommandResult usage = runCloudCommand({help});
        EXPECT_EQ(usage.exitCode, 0) << help;
        EXPECT_NE(usage.out.find("--trusted-proxy CIDR"), std::string::npos) << help;
    }
}

TEST(CloudCommandLine, RefusesBadServeOptionsWithExitCodeTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--trusted-proxy", "10.0.0.0/33"},
        {"--trusted-proxy", "proxy.example"},
        {"--log-level", "loud"},
        {"--connections-per-address", "0"},
        {"--header-timeout", "never"},
        {"--io-threads", "0"},
    };
    for (const auto& options : cases) {
        std::vector<std::string> arguments{"serve", "--listen", "127.0.0.1:0"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CommandResult result = runCloudCommand(arguments);
        EXPECT_EQ(result.exitCode, 2) << options[0] << " " << options[1];
        EXPECT_NE(result.err.find(options[0]), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace leap::test
