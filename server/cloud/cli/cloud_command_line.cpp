#include "cloud/cli/cloud_command_line.hpp"

#include <cstdio>

#include "cloud/cli/admin_command.hpp"
#include "cloud/cli/command_arguments.hpp"
#include "cloud/cli/serve_command.hpp"

namespace leap::cloud {

namespace {

constexpr const char* kUsage =
    "usage: leapling-cloud serve [--listen HOST:PORT] [--data-dir DIR] [--db sqlite:PATH | "
    "--db postgresql://...]\n"
    "                            [--threads N] [--session-ttl SECONDS] [--code-ttl SECONDS]\n"
    "                            [--rate-per-token RATE:BURST] [--rate-per-address RATE:BURST]\n"
    "                            [--max-body BYTES] [--db-connections N] [--io-threads N]\n"
    "                            [--connections-per-address N] [--header-timeout SECONDS]\n"
    "                            [--body-timeout SECONDS] [--idle-timeout SECONDS]\n"
    "                            [--trusted-proxy CIDR]... [--log-level error|warn|info|debug]\n"
    "                            [--db-timeout SECONDS] [--accounts-per-address PER_HOUR:BURST]\n"
    "       leapling-cloud admin [--data-dir DIR] [--db ...] [--create] COMMAND\n"
    "         event set --id N --closes \"MM/DD/YYYY HH:MM:SS\" | event clear | event show\n"
    "         switch set NODE/KEY VALUE [--text | --bool] | switch list\n"
    "         user show UID|NAME | user ban UID | user unban UID\n"
    "         score remove UID [--board score|EventScoreData/ID/score]\n"
    "         backup --to FILE | restore --from FILE\n"
    "         message send --from NAME [TEXT]\n"
    "         seed --players N [--event ID] [--seed N]\n"
    "       leapling-cloud --version | --help\n";

}  // namespace

int runCloudCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    const std::string& command = arguments.front();
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    if (command == "--version") {
        std::printf("leapling-cloud %s\n", LEAPLING_VERSION);
        return kExitOk;
    }
    CommandArguments rest =
        CommandArguments::split(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    if (command == "serve") {
        if (!rest.error.empty()) {
            return usageError(rest.error);
        }
        return runServe(rest);
    }
    if (command == "admin") {
        return runAdmin(rest);
    }
    return usageError("unknown command " + command + "; use serve or admin (--help lists them)");
}

}  // namespace leap::cloud
