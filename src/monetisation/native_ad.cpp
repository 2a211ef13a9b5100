/*
 * Tracks the panel objects showing one native ad, comparing them by address so that none is listed
 * twice.
 */
#include "monetisation/native_ad.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"

namespace leap {

void NativeAd::registerView(GameObject& view) {
    const bool known =
        std::any_of(views_.begin(), views_.end(),
                    [&view](const Ref<GameObject>& seen) { return seen.get() == &view; });
    if (!known) {
        views_.emplace_back(view);
    }
}

std::vector<Ref<GameObject>> NativeAd::registeredViews() const {
    std::vector<Ref<GameObject>> live;
    // Dead references are left out of the result but stay in views_.
    for (const Ref<GameObject>& view : views_) {
        if (view) {
            live.push_back(view);
        }
    }
    return live;
}

}  // namespace leap
