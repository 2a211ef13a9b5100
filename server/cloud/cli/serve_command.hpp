#pragma once

#include "cloud/cli/command_arguments.hpp"
#include "cloud/http/service_settings.hpp"

namespace leap::cloud {

/// `leapling-cloud serve [--listen HOST:PORT] [--threads N] [--session-ttl S]
/// [--code-ttl S] [--rate-per-token R:B] [--rate-per-address R:B] [--max-body BYTES]
/// [--db-connections N] [--io-threads N] [--connections-per-address N]
/// [--header-timeout S] [--body-timeout S] [--idle-timeout S] [--trusted-proxy CIDR]...
/// [--log-level LEVEL]`: serves until SIGINT or SIGTERM. Prints "leapling-cloud: listening on
/// http://HOST:PORT (...)" on stdout once it accepts connections.
int runServe(CommandArguments& arguments);

/// The settings the serve options ask for; `error` tells what is wrong with them.
ServiceSettings parseServeSettings(CommandArguments& arguments, std::string& error);

}  // namespace leap::cloud
