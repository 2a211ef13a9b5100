#pragma once

#include <string_view>

#include "core/remote_switch_table.hpp"

namespace leap::cloud {

/// One remote ad switch: its node and its key, as the game reads them.
using SwitchKey = RemoteSwitch;

/// The switches in the order the game refreshes them: the game's own table, so the service
/// seeds and accepts exactly what the game reads.
inline constexpr const auto& kSwitchKeys = kRemoteSwitches;

/// True for the nodes that hold switches.
constexpr bool isSwitchNode(std::string_view node) {
    return isRemoteSwitchNode(node);
}

/// True when `key` is one of the switches of `node`.
constexpr bool isSwitchKey(std::string_view node, std::string_view key) {
    return isRemoteSwitch(node, key);
}

}  // namespace leap::cloud
