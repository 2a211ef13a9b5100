/*
 * Lays a list of reward amounts out over a fixed row of slots, filling from the first slot and
 * hiding those left over.
 */
#include "online/reward_slots.hpp"

#include <cstddef>
#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace leap {

void fillRewardSlots(std::span<const int> amounts, std::span<const SpritePtr> icons,
                     std::span<const Ref<Image>> assets, std::span<const Ref<Text>> amountTexts) {
    for (const Ref<Image>& slot : assets) {
        if (slot) {
            slot->gameObject().setActive(false);
        }
    }
    // k walks the amounts and slot the places used, so amounts 0, 5, 0, 2 put 5 and 2 into slots 0
    // and 1 with icons 1 and 3.
    std::size_t slot = 0;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        if (amounts[k] < 1) {
            continue;
        }
        if (slot >= assets.size()) {
            logWarning("leaderboard: a reward has more amounts than its " +
                       std::to_string(assets.size()) + " slots; the rest is not shown");
            return;
        }
        // An empty image reference still uses up its place, because slot advances either way.
        if (const Ref<Image>& icon = assets[slot]) {
            icon->setSprite(k < icons.size() ? icons[k] : SpritePtr());
            icon->gameObject().setActive(true);
        }
        if (slot < amountTexts.size() && amountTexts[slot]) {
            amountTexts[slot]->setText(std::to_string(amounts[k]));
        }
        ++slot;
    }
}

}  // namespace leap
