#pragma once

#include <string>

namespace leap::cloud {

/// The statement that gives every switch of kSwitchKeys the stored integer 0 unless the
/// store already holds a value for it. Both backends run it after their schema steps, so a
/// switch added to the table is seeded in an existing store too.
std::string switchSeedSql();

}  // namespace leap::cloud
