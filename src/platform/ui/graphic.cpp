/*
 * Both values are worked out on each call, so a changed tint, colour or RectTransform takes effect
 * with nothing to refresh.
 */
#include "platform/ui/graphic.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {

Color Graphic::drawColor() const {
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a};
}

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

}  // namespace leap
