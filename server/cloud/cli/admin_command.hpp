#pragma once

#include "cloud/cli/command_arguments.hpp"

namespace leap::cloud {

/// `leapling-cloud admin ...`: the operator's commands, run against the same database as
/// a running service (see server/README.md for each):
///   event set --id N --closes "MM/DD/YYYY HH:MM:SS" | event clear | event show
///   switch set NODE/KEY VALUE [--text | --bool] | switch list
///   user show UID|NAME | user ban UID | user unban UID
///   score remove UID [--board BOARD]
///   message send --from NAME [TEXT]
///   seed --players N [--event ID] [--seed N]
///   backup --to FILE | restore --from FILE
/// A SQLite store that does not exist yet is made only with --create (or by restore).
int runAdmin(CommandArguments& arguments);

}  // namespace leap::cloud
