/*
 * Keeps a row of offer cards in step with one selected index, applied in turn to the marks, the
 * purchase buttons and the card backgrounds.
 */
#include "monetisation/offers_handler.hpp"

#include <cstddef>

#include "platform/engine/game_object.hpp"
#include "platform/ui/image.hpp"

namespace leap {
namespace {

void setShown(const std::vector<Ref<GameObject>>& objects, std::size_t shown) {
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // An empty slot is skipped but still uses up its index, so the parallel lists stay
        // aligned.
        if (objects[index]) {
            objects[index]->setActive(index == shown);
        }
    }
}

}  // namespace

void SpecialOffersHandler::start() {
    onClickOffer(0);
}

void SpecialOffersHandler::onClickOffer(int offer) {
    const auto selected = static_cast<std::size_t>(offer);
    setShown(toogleOn, selected);
    setShown(IAPButtonsForOffers, selected);
    for (std::size_t index = 0; index < Offers.size(); ++index) {
        if (Offers[index]) {
            Offers[index]->setSprite(index == selected ? selectedOffer : unSelectedOffer);
        }
    }
}

}  // namespace leap
