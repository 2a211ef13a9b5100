#pragma once

#include "app/app_options.hpp"

namespace leap {

/// `leapling prefs get|set|delete|list`: reads and repairs the saved data of
/// `options.dataDir`. Returns the exit code (0 done, 1 not found or not saved, 2 usage).
int runPrefsCommand(const AppOptions& options);

}  // namespace leap
