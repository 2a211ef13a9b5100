#pragma once

#include <span>

#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class Image;
class Text;

/// Shows a reward in a row of slots: hides every slot of `assets`, then, for each amount of
/// `amounts` of 1 or more in order, gives the next slot the icon of the same index of
/// `icons` and the amount in the text of the same slot of `amountTexts`, and shows it.
/// Amounts of 0 or less leave no gap. Amounts beyond the last slot are left out, with a
/// warning.
void fillRewardSlots(std::span<const int> amounts, std::span<const SpritePtr> icons,
                     std::span<const Ref<Image>> assets, std::span<const Ref<Text>> amountTexts);

}  // namespace leap
