#pragma once

#include <string>
#include <vector>

namespace leap::cloud {

/// Runs `leapling-cloud` with its arguments (without the program name); answers the exit
/// code: 0 done, 1 failed, 2 bad options.
int runCloudCommandLine(const std::vector<std::string>& arguments);

}  // namespace leap::cloud
