/*
 * Measures a slot by its world rectangle; a slot without a rect transform gives a default Vec2.
 */
#include "monetisation/ad_pictures.hpp"

#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {

Vec2 drawnSize(const Graphic& slot) {
    const RectTransform* rect = slot.rectTransform();
    if (rect == nullptr) {
        return {};
    }
    const UiRect box = rect->worldRect();
    return {box.width, box.height};
}

}  // namespace leap
