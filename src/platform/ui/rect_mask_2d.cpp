/*
 * Looks the clipping rect up on each call, so no pointer to it can go stale.
 */
#include "platform/ui/rect_mask_2d.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {

RectTransform* RectMask2D::rectTransform() const {
    return getComponent<RectTransform>();
}

}  // namespace leap
