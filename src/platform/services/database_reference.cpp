/*
 * Builds slash-joined paths and passes reads and writes at them to the client, which does the
 * actual work. A reference without a client answers with a failed task instead of dereferencing
 * null.
 */
#include "platform/services/database_reference.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/services/cloud_client.hpp"

namespace leap {

namespace {

constexpr const char* kNoDatabase = "cloud: the database reference is not set up";

}  // namespace

// Leaves this reference unchanged. From the root, child("users").child("42") gives "users/42",
// with no leading slash.
DatabaseReference DatabaseReference::child(std::string_view key) const {
    DatabaseReference next = *this;
    if (!next.path_.empty()) {
        next.path_ += '/';
    }
    next.path_ += key;
    return next;
}

Task<> DatabaseReference::setValue(nlohmann::json value) const {
    return client_ != nullptr ? client_->write(path_, std::move(value))
                              : Task<>::fromError(kNoDatabase);
}

Task<nlohmann::json> DatabaseReference::getValue() const {
    return client_ != nullptr ? client_->read(path_) : Task<nlohmann::json>::fromError(kNoDatabase);
}

}  // namespace leap
