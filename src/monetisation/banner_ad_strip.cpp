/*
 * Fills the strip's icon, headline and call to action from one creative, skipping parts that are
 * not set.
 */
#include "monetisation/banner_ad_strip.hpp"

#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace leap {

void BannerAdStrip::show(const AdCreative& creative, const AdPictures& pictures) {
    if (icon) {
        // Without a picture source or an icon name the sprite is cleared.
        icon->setSprite(pictures && !creative.icon.empty()
                            ? pictures(creative.icon, drawnSize(*icon))
                            : nullptr);
    }
    if (headline) {
        headline->setText(creative.headline);
    }
    if (callToAction) {
        callToAction->setText(creative.callToAction);
    }
}

}  // namespace leap
