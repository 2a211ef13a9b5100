#pragma once

#include <string>

namespace leap {

class World;

/// The live object tree, one object a line: its path, whether it is active, whether its
/// control can be pressed, and its text, for `--dump-tree`.
std::string describeObjectTree(const World& world);

}  // namespace leap
