#pragma once

#include "cloud/http/api_request.hpp"
#include "cloud/http/api_response.hpp"

#include "cloud/http/api_context.hpp"
#include "cloud/tree/path_table.hpp"

namespace leap::cloud {

/// The cloud tree path for path: GET and PUT /v1/db/<path>. Profiles are the owner's
/// only; the event record and the ad switches are public to read and written by the
/// operator's commands alone.
class DbApi final {
public:
    explicit DbApi(ApiContext& context) : context_(context) {}

    /// Answers the value or node at the path (a node as a JSON object), null when nothing
    /// is stored there.
    void read(const std::string& path, const ApiRequest& request, ApiResponse& response);
    /// Stores the body, one JSON value of the path's type, and answers it back.
    void write(const std::string& path, const ApiRequest& request, ApiResponse& response);

private:
    /// The document of the record a path lies in.
    nlohmann::json recordDocument(const TreeTarget& target);
    /// The target of a known path that someone may reach; nothing after answering 400
    /// (unknown or malformed) or 403 (every player's profiles at once).
    std::optional<TreeTarget> reachableTarget(const std::string& path, ApiResponse& response);
    /// True when the caller owns the profile; otherwise answers 401 or 403.
    bool allowOwner(const TreeTarget& target, const ApiRequest& request, ApiResponse& response,
                    SessionOwner& owner);

    ApiContext& context_;
};

}  // namespace leap::cloud
