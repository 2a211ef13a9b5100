#pragma once

#include "cloud/cli/command_arguments.hpp"

namespace leap::cloud {

/// `leapling-cloud admin backup --to FILE` and `admin restore --from FILE`: a copy of a
/// SQLite store taken while the service runs, and the store replaced by such a copy (stop
/// the service first). A PostgreSQL store is backed up with pg_dump (server/README.md).
int runStoreCopy(CommandArguments& arguments);

}  // namespace leap::cloud
