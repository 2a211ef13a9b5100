#pragma once

#include <string_view>

#include "core/cloud_profile_push.hpp"

namespace leap {

/// The cloud manager as the menus see it when the main scene starts: the sign-in state,
/// the pushes of new totals, the merge of the local saved data with the cloud copies
/// fetched at the last sign-in, and the special-offer fields of the cloud profile.
class CloudSession : public CloudProfilePush {
public:
    CloudSession() = default;
    CloudSession(const CloudSession&) = delete;
    CloudSession& operator=(const CloudSession&) = delete;

    /// Merges the local saved data with the cloud copies, the higher value winning; called
    /// only while signed in. Pushes are started, not awaited.
    virtual void reconcileWithLocal() = 0;
    /// Writes the special-offer type text ("Weekly", "Monthly", "Yearly" or empty).
    virtual void UpdateSpecialOfferType(std::string_view type) = 0;
    /// Writes the special-offer start moment (a tick text, or empty).
    virtual void UpdateSpecialOfferStartTime(std::string_view startTime) = 0;
};

/// The session of a game with no cloud service: never signed in, so nothing is merged or
/// pushed and the local saved data is the only copy.
class SignedOutSession final : public CloudSession {
public:
    bool isSignedIn() const override { return false; }
    void UpdateCoins(std::int32_t /*coins*/) override {}
    void UpdateGems(std::int32_t /*gems*/) override {}
    void UpdatePowerupCount(std::string_view /*powerupName*/, std::int32_t /*count*/) override {}
    void reconcileWithLocal() override {}
    void UpdateSpecialOfferType(std::string_view /*type*/) override {}
    void UpdateSpecialOfferStartTime(std::string_view /*startTime*/) override {}
};

/// The installed session; the built-in signed-out one until another is installed.
CloudSession& cloudSession();
/// Sends later calls, and the wallet's pushes, to `session`, which the caller keeps alive
/// until it installs another one or calls `useSignedOutSession`.
void useCloudSession(CloudSession& session);
/// Back to the built-in signed-out session, for the wallet too.
void useSignedOutSession();

}  // namespace leap
