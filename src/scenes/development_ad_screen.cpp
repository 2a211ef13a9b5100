/*
 * Builds the panel of a development ad and hands its duration and countdown label to a
 * DevelopmentAd component on the panel's root. The cover is created before the card, so it dims
 * and blocks what lies below without hiding the card.
 */
#include "scenes/development_ad_screen.hpp"

#include "monetisation/development_ad.hpp"
#include "monetisation/monetisation_content.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

void buildDevelopmentAd(World& world, Transform& canvas, const DevelopmentAdsContent& settings) {
    // When the ad is disabled no object is made at all, so code that looks for it has to cope with
    // its absence.
    if (!settings.enabled) {
        return;
    }
    using namespace ui_parts;
    GameObject& root = fill(world, "DevelopmentAd", canvas);
    blocker(world, "Cover", root.transform(), {0.02f, 0.02f, 0.06f, 0.94f});
    Image& card = menu_parts::panel(world, "Panel", root.transform(), "Powerups small popup",
                                    {0.0f, 0.0f}, {840.0f, 700.0f});
    label(world, "Title", card.transform(), "VIDEO AD", {0.0f, 276.0f}, {640.0f, 110.0f}, 52,
          kPaper);
    label(world, "Text", card.transform(),
          "A development stand-in for a rewarded video.\nIt counts as watched when it ends.",
          {0.0f, 90.0f}, {760.0f, 160.0f}, 38);
    auto& ad = root.addComponent<DevelopmentAd>();
    ad.seconds = settings.seconds;
    ad.countdownText =
        label(world, "Countdown", card.transform(), "", {0.0f, -130.0f}, {300.0f, 200.0f}, 150);
    root.setActive(false);
}

}  // namespace leap
