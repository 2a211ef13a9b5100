/*
 * Resolves a path to its record, its access rule and, when it names a single value, a leaf.
 * lookUpPath() parses the path and branches on the first key; paths below a user go on to
 * lookUpProfile(). A known inner node succeeds without a leaf, so an empty error does not mean
 * that there is a value to write. A refused path may leave the target partly filled, so callers
 * must test ok() before using it.
 */
#include "cloud/tree/path_table.hpp"

#include "cloud/tree/profile_fields.hpp"
#include "cloud/tree/switch_keys.hpp"
#include "cloud/tree/tree_path.hpp"

namespace leap::cloud {

namespace {

std::string unknown(const std::vector<std::string>& keys) {
    return "unknown path \"" + joinKeys(keys) + "\"";
}

/// Fills the target of a path below users/<uid>, or answers the reason it is unknown.
std::string lookUpProfile(const std::vector<std::string>& keys, TreeTarget& target) {
    // Refers into the target, so the caller must have filled `below` before this call.
    const std::vector<std::string>& below = target.below;
    // The path is users/<uid> itself: the whole profile, without a leaf.
    if (below.empty()) {
        return {};
    }
    const std::string joined = joinKeys(below);
    if (joined == "username") {
        target.leaf = TreeLeaf{LeafKind::USERNAME, ValueType::DISPLAY_NAME, 0, {}};
        return {};
    }
    if (below[0] == "score" || below[0] == "EventScoreData") {
        if (const auto board = Board::parse(joined)) {
            target.leaf = TreeLeaf{LeafKind::SCORE, ValueType::INTEGER, 0, *board};
            return {};
        }
        // Reached when the path names no board. A badly spelled id such as "07" gets its own
        // message instead of the general one.
        if (below[0] == "EventScoreData" && below.size() >= 2 && !parseEventId(below[1])) {
            return "event id \"" + below[1] + "\" is not a decimal number from 0 to 2147483647";
        }
        // "EventScoreData" and "EventScoreData/5" are inner nodes and pass without a leaf;
        // "score/x" or "EventScoreData/5/x" is unknown.
        return below[0] == "EventScoreData" && below.size() <= 2 ? std::string() : unknown(keys);
    }
    for (std::size_t i = 0; i < kProfileFields.size(); ++i) {
        const std::string_view field = kProfileFields[i].path;
        if (field == joined) {
            target.leaf = TreeLeaf{LeafKind::PROFILE_FIELD, kProfileFields[i].type, i, {}};
            return {};
        }
        // Accepts a node above a field. With a field at "powerups/shield/count", "powerups/shield"
        // passes because a slash follows it, while "powerups/shi" does not, as it stops inside a
        // key.
        if (field.size() > joined.size() && field.starts_with(joined) &&
            field[joined.size()] == '/') {
            return {};
        }
    }
    return unknown(keys);
}

}  // namespace

PathLookup lookUpPath(std::string_view path) {
    PathLookup lookup;
    const TreePath parsed = TreePath::parse(path);
    if (!parsed.ok()) {
        lookup.error = parsed.error;
        return lookup;
    }
    const std::vector<std::string>& keys = parsed.keys;
    TreeTarget& target = lookup.target;
    const std::string& root = keys[0];
    if (root == "users") {
        if (keys.size() == 1) {
            target.record = TreeRecord::ALL_USERS;
            // A known path all the same: the lookup succeeds and the access rule is what closes
            // it.
            target.access = TreeAccess::NOBODY;
            return lookup;
        }
        target.record = TreeRecord::PROFILE;
        target.access = TreeAccess::OWNER;
        target.uid = keys[1];
        // Drops "users" and the uid, so field paths compare from the profile's root.
        target.below.assign(keys.begin() + 2, keys.end());
        lookup.error = lookUpProfile(keys, target);
        return lookup;
    }
    if (root == "EventData") {
        target.record = TreeRecord::EVENT;
        target.access = TreeAccess::PUBLIC;
        target.below.assign(keys.begin() + 1, keys.end());
        if (keys.size() == 2 && keys[1] == "ClosingDate") {
            target.leaf = TreeLeaf{LeafKind::EVENT_FIELD, ValueType::DATE_TEXT, 0, {}};
        } else if (keys.size() == 2 && keys[1] == "id") {
            target.leaf = TreeLeaf{LeafKind::EVENT_FIELD, ValueType::INTEGER, 0, {}};
        } else if (keys.size() > 1) {
            lookup.error = unknown(keys);
        }
        return lookup;
    }
    if (isSwitchNode(root)) {
        target.record = TreeRecord::SWITCHES;
        target.access = TreeAccess::PUBLIC;
        target.switchNode = root;
        target.below.assign(keys.begin() + 1, keys.end());
        if (keys.size() == 2 && isSwitchKey(root, keys[1])) {
            target.leaf = TreeLeaf{LeafKind::SWITCH, ValueType::SWITCH, 0, {}};
        } else if (keys.size() > 1) {
            // Two keys mean a real node with an unlisted switch, which gets the more exact
            // message; deeper paths get the general one.
            lookup.error =
                keys.size() == 2 ? "unknown switch \"" + joinKeys(keys) + "\"" : unknown(keys);
        }
        return lookup;
    }
    lookup.error = unknown(keys);
    return lookup;
}

}  // namespace leap::cloud
