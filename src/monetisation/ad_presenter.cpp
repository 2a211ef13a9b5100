/*
 * Keeps the banner strips in a list from oldest to newest, with the last one on show. Showing a
 * banner hides the older strips and appends a new one; removing one destroys it and reactivates
 * whichever strip is then last.
 */
#include "monetisation/ad_presenter.hpp"

#include <algorithm>

#include "monetisation/banner_ad_strip.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {

Ref<GameObject> AdPresenter::showBanner(const AdCreative& creative) {
    if (!bannerStrip) {
        logWarning("ads: no banner strip to draw a banner in; set AdPresenter.bannerStrip");
        return {};
    }
    // References to strips that are gone are dropped first, because the loop below dereferences
    // each entry unchecked.
    std::erase_if(banners_, [](const Ref<GameObject>& strip) { return !strip; });
    for (const Ref<GameObject>& older : banners_) {
        older->setActive(false);
    }
    world().beginConstruction();
    GameObject& strip = bannerStrip(transform());
    world().endConstruction();
    if (auto* drawn = strip.getComponent<BannerAdStrip>()) {
        drawn->show(creative, pictures);
    }
    banners_.emplace_back(strip);
    return banners_.back();
}

void AdPresenter::removeBanner(const Ref<GameObject>& strip) {
    if (!strip) {
        return;
    }
    // The strip leaves the list before it is destroyed, so the last entry below is a banner that
    // remains.
    std::erase_if(banners_, [&strip](const Ref<GameObject>& shown) {
        return !shown || shown.get() == strip.get();
    });
    world().destroy(*strip);
    if (!banners_.empty()) {
        banners_.back()->setActive(true);
    }
}

float AdPresenter::bannerTop() const {
    float top = 0.0f;
    for (const Ref<GameObject>& strip : banners_) {
        const RectTransform* rect = strip ? strip->getComponent<RectTransform>() : nullptr;
        if (rect != nullptr && strip->activeInHierarchy()) {
            top = std::max(top, rect->worldRect().yMax());
        }
    }
    return top;
}

}  // namespace leap
