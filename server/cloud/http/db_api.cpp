/*
 * Serves reads and writes of single tree paths. Both start in reachableTarget(), which turns the
 * path into a TreeTarget, and that target's access decides whether allowOwner() must match the
 * session to the profile. A read loads the whole record and cuts out the part asked for; a write
 * takes single values and picks the store call by the kind of leaf. Helpers that fail have already
 * filled in the response, so callers just return.
 */
#include "cloud/http/db_api.hpp"

#include "cloud/http/http_replies.hpp"
#include "cloud/store/open_boards.hpp"
#include "cloud/store/unix_time.hpp"
#include "cloud/tree/display_name.hpp"
#include "cloud/tree/tree_document.hpp"

namespace leap::cloud {

namespace {

constexpr std::string_view kAllUsersRefused =
    "reading or writing every player's profile is not allowed; the leaderboard is at "
    "/v1/leaderboard";

}  // namespace

std::optional<TreeTarget> DbApi::reachableTarget(const std::string& path, ApiResponse& response) {
    PathLookup lookup = lookUpPath(path);
    if (!lookup.ok()) {
        sendError(response, 400, lookup.error);
        return std::nullopt;
    }
    if (lookup.target.access == TreeAccess::NOBODY) {
        sendError(response, 403, kAllUsersRefused);
        return std::nullopt;
    }
    return std::move(lookup.target);
}

// Fills owner only when it returns true. The uid in the path is compared with that of the session,
// so a valid token opens no other profile.
bool DbApi::allowOwner(const TreeTarget& target, const ApiRequest& request, ApiResponse& response,
                       SessionOwner& owner) {
    const auto signedIn = context_.requireSignedIn(request, response);
    if (!signedIn) {
        return false;
    }
    if (signedIn->uid != target.uid) {
        sendError(response, 403, "this profile belongs to another player");
        return false;
    }
    owner = *signedIn;
    return true;
}

nlohmann::json DbApi::recordDocument(const TreeTarget& target) {
    switch (target.record) {
        case TreeRecord::PROFILE:
            return context_.store.profile(target.uid);
        case TreeRecord::EVENT: {
            const auto event = context_.store.event();
            // No event yields null rather than an empty object, and read() passes that on to
            // subtree().
            if (!event) {
                return nullptr;
            }
            return {{"ClosingDate", event->closingDate}, {"id", event->id}};
        }
        case TreeRecord::SWITCHES: {
            nlohmann::json document = nlohmann::json::object();
            for (SwitchValue& stored : context_.store.switches()) {
                // Switches of all nodes come in one list; those of other nodes and unset ones are
                // left out, so a node without values reads as {}.
                if (stored.node == target.switchNode && !stored.value.is_null()) {
                    document[stored.key] = std::move(stored.value);
                }
            }
            return document;
        }
        case TreeRecord::ALL_USERS:
            break;
    }
    return nullptr;
}

void DbApi::read(const std::string& path, const ApiRequest& request, ApiResponse& response) {
    const auto found = reachableTarget(path, response);
    if (!found) {
        return;
    }
    const TreeTarget& target = *found;
    SessionOwner owner;
    // Public targets skip the sign-in altogether, so they can be read without a token.
    if (target.access == TreeAccess::OWNER && !allowOwner(target, request, response, owner)) {
        return;
    }
    sendJson(response, 200, subtree(recordDocument(target), target.below));
}

void DbApi::write(const std::string& path, const ApiRequest& request, ApiResponse& response) {
    const auto found = reachableTarget(path, response);
    if (!found) {
        return;
    }
    const TreeTarget& target = *found;
    // Checked before the sign-in, so writing a public path gets 403 with or without a token.
    if (target.access == TreeAccess::PUBLIC) {
        sendError(response, 403, "\"" + path + "\" is set by the operator and is read-only here");
        return;
    }
    SessionOwner owner;
    if (!allowOwner(target, request, response, owner)) {
        return;
    }
    // A ban stops writes only; read() does not look at it.
    if (owner.banned) {
        sendError(response, 403, kBannedRefused);
        return;
    }
    if (!target.leaf) {
        sendError(response, 400, "\"" + path + "\" is a node; only single values can be written");
        return;
    }
    auto value = readJsonBody(request, response);
    if (!value) {
        return;
    }
    const TreeLeaf& leaf = *target.leaf;
    // Must pass before the switch, whose get<>() calls throw on a wrong JSON type, which invoke()
    // would answer with 500.
    if (const auto problem = typeProblem(leaf.type, *value)) {
        sendError(response, 400, path + ": " + *problem);
        return;
    }
    switch (leaf.kind) {
        // Stores the name checkDisplayName() returns and puts it into value, so the answer below
        // shows the name as stored, not as sent.
        case LeafKind::USERNAME:
            *value = checkDisplayName(value->get<std::string>()).name;
            context_.store.rename(owner.accountId, value->get<std::string>());
            break;
        case LeafKind::PROFILE_FIELD:
            context_.store.writeProfileField(owner.accountId, leaf.field, *value);
            break;
        case LeafKind::SCORE:
            // The event is read afresh and compared with the current time on each write, so a
            // board that no longer takes scores is refused with 403.
            if (!boardTakesScores(leaf.board, context_.store.event(), unixNow())) {
                sendError(response, 403,
                          "\"" + path +
                              "\" is not the board of the event that runs now; scores go to"
                              " \"score\" or to the running event's board");
                return;
            }
            context_.store.writeScore(owner.accountId, leaf.board, value->get<std::int32_t>());
            break;
        // Keeps operator values read-only even if such a leaf got past the access check above.
        case LeafKind::EVENT_FIELD:
        case LeafKind::SWITCH:
            sendError(response, 403, "\"" + path + "\" is read-only here");
            return;
    }
    sendJson(response, 200, *value);
}

}  // namespace leap::cloud
