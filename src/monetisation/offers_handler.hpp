#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class GameObject;
class Image;

/// The special-offers screen's cards: one card is selected at a time, marked and drawn on
/// the selected background, and only its purchase button is shown. The three lists are
/// parallel: index k is the same card everywhere. It sits on the screen's root.
class SpecialOffersHandler final : public Component {
public:
    /// The selected mark of each card.
    std::vector<Ref<GameObject>> toogleOn;
    /// The cards.
    std::vector<Ref<Image>> Offers;
    SpritePtr selectedOffer;
    SpritePtr unSelectedOffer;
    /// The purchase button of each card, bound to the store product it sells.
    std::vector<Ref<GameObject>> IAPButtonsForOffers;

    /// Selects the first card.
    void start() override;
    /// Selects card `offer`: its mark, background and purchase button, and no other's.
    void onClickOffer(int offer);
};

}  // namespace leap
