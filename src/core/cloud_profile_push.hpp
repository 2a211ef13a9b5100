#pragma once

#include <cstdint>
#include <string_view>

namespace leap {

/// Where the wallet operations send new totals once the player is signed in: the cloud
/// manager implements it. Each push starts a cloud write and returns without waiting; a
/// push carries the full new value, never a difference.
class CloudProfilePush {
public:
    virtual ~CloudProfilePush() = default;

    /// True while the player is signed in to the cloud profile.
    virtual bool isSignedIn() const = 0;
    virtual void UpdateCoins(std::int32_t coins) = 0;
    virtual void UpdateGems(std::int32_t gems) = 0;
    /// `powerupName` is the kind's cloud name ("precision", "shield", "invincibility").
    virtual void UpdatePowerupCount(std::string_view powerupName, std::int32_t count) = 0;
};

}  // namespace leap
