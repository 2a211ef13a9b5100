/*
 * Copies the preferred height of the vertical layout group beside it into the rect; changes of
 * setting only mark the layout dirty, and the height is set when `fit` runs.
 */
#include "platform/ui/content_size_fitter.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/vertical_layout_group.hpp"

namespace leap {

void ContentSizeFitter::onEnable() {
    transform().markLayoutDirty();
}

void ContentSizeFitter::onDisable() {
    transform().markLayoutDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    verticalFit_ = mode;
    transform().markLayoutDirty();
}

void ContentSizeFitter::fit() {
    if (verticalFit_ == FitMode::Unconstrained) {
        return;
    }
    RectTransform* rect = getComponent<RectTransform>();
    const VerticalLayoutGroup* group = getComponent<VerticalLayoutGroup>();
    // Without a rect or an enabled group, the height stays as it is.
    if (rect == nullptr || group == nullptr || !group->enabled()) {
        return;
    }
    rect->setSizeWithCurrentAnchors(RectAxis::Vertical, group->preferredHeight());
}

}  // namespace leap
