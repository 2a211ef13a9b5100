#pragma once

#include <string>

namespace leap {

/// The special-offer type of the player's cloud profile as the cloud manager last read it:
/// "Weekly", "Monthly", "Yearly", or empty for none. It can show an offer that the local
/// saved data does not know yet.
class CloudSpecialOffer {
public:
    CloudSpecialOffer() = default;
    CloudSpecialOffer(const CloudSpecialOffer&) = delete;
    CloudSpecialOffer& operator=(const CloudSpecialOffer&) = delete;
    virtual ~CloudSpecialOffer() = default;

    std::string specialOfferType;
};

/// The installed cloud copy; the built-in one of a game without a cloud profile, which
/// holds no offer, until another is installed.
CloudSpecialOffer& cloudSpecialOffer();
/// Sends later reads to `offer`, which the caller keeps alive until it installs another one
/// or calls `useNoCloudSpecialOffer`.
void useCloudSpecialOffer(CloudSpecialOffer& offer);
/// Back to the built-in copy without an offer.
void useNoCloudSpecialOffer();

}  // namespace leap
