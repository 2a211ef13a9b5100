#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cloud/tree/board.hpp"
#include "cloud/tree/value_type.hpp"

namespace leap::cloud {

/// The record of the store that a path lies in: its document is what a read of the
/// record's root returns.
enum class TreeRecord {
    ALL_USERS,  ///< "users" itself: every player's profile, never served
    PROFILE,    ///< "users/<uid>": one player's profile
    EVENT,      ///< "EventData": the event record
    SWITCHES,   ///< "InterstitialAdBooleans" or "NativeAdBooleans"
};

/// Who may read a path over HTTP; nobody writes except the owner of a profile.
enum class TreeAccess {
    NOBODY,  ///< neither read nor written
    OWNER,   ///< read and written by the signed-in owner of the profile only
    PUBLIC,  ///< read by anyone, written by the operator's commands only
};

/// What one single value of the tree is.
enum class LeafKind {
    USERNAME,       ///< users/<uid>/username: the account's display name
    PROFILE_FIELD,  ///< a column of the profile, kProfileFields[field]
    SCORE,          ///< "score" or an event's score: a ranked value, `board`
    EVENT_FIELD,    ///< EventData/ClosingDate or EventData/id
    SWITCH,         ///< one remote ad switch
};

struct TreeLeaf {
    LeafKind kind = LeafKind::PROFILE_FIELD;
    ValueType type = ValueType::INTEGER;
    std::size_t field = 0;  ///< PROFILE_FIELD: index into kProfileFields
    Board board;            ///< SCORE
};

/// Where a well-formed path points.
struct TreeTarget {
    TreeRecord record = TreeRecord::ALL_USERS;
    TreeAccess access = TreeAccess::NOBODY;
    std::string uid;                 ///< PROFILE: the owner's user id
    std::string switchNode;          ///< SWITCHES: the node's name
    std::vector<std::string> below;  ///< keys from the record's root down to the target
    std::optional<TreeLeaf> leaf;    ///< set when the path names one value, not a node
};

/// A path looked up in the table of every path the service knows, or why it is refused.
struct PathLookup {
    TreeTarget target;
    std::string error;  ///< empty when the path is known

    bool ok() const { return error.empty(); }
};

/// Looks up a path below /v1/db/ ("users/<uid>/powerups/shield/count"). Unknown keys,
/// unknown switches and badly written event ids are refused with their reason.
PathLookup lookUpPath(std::string_view path);

}  // namespace leap::cloud
