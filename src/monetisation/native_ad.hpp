#pragma once

#include <string>
#include <vector>

#include "platform/engine/ref.hpp"
#include "platform/services/ad_network.hpp"

namespace leap {

class GameObject;

/// One native ad that has arrived: its texts and pictures, read by whoever draws it into a
/// panel, and the panel objects registered as showing it (the network counts what is shown
/// through them).
class NativeAd final {
public:
    explicit NativeAd(AdCreative creative) : creative_(std::move(creative)) {}

    const std::string& GetHeadlineText() const { return creative_.headline; }
    const std::string& GetCallToActionText() const { return creative_.callToAction; }
    const std::string& GetAdvertiserText() const { return creative_.advertiser; }
    /// Names of the icon and ad-choices pictures in the art set.
    const std::string& iconArt() const { return creative_.icon; }
    const std::string& adChoicesArt() const { return creative_.adChoices; }
    const std::string& unitId() const { return creative_.unitId; }

    /// Registers one object of the panel that shows this ad; each is registered once.
    void registerView(GameObject& view);
    /// The live registered objects.
    std::vector<Ref<GameObject>> registeredViews() const;

private:
    AdCreative creative_;
    std::vector<Ref<GameObject>> views_;
};

}  // namespace leap
