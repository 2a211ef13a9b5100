#pragma once

#include <string>
#include <vector>

namespace leap {

/// Runs the `leapling` command with its arguments (without the program name) and returns
/// the process exit code: 0 success, 1 a failed check, 2 bad usage.
int runCommandLine(const std::vector<std::string>& arguments);

}  // namespace leap
