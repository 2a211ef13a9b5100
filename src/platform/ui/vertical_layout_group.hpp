#pragma once

#include "platform/engine/component.hpp"
#include "platform/ui/rect_offset.hpp"
#include "platform/ui/text_anchor.hpp"

namespace leap {

class RectTransform;

/// Stacks the active children of its object top to bottom inside its rect minus the
/// padding, `spacing` canvas units apart. The stack as a whole, and each child across, is
/// placed by `childAlignment` (an upper alignment starts at the top padding). Children
/// are given top-left point anchors; their own pivots are kept. With `childControlWidth`
/// every child is stretched to the inner width; with `childControlHeight` the children
/// share the inner height equally; otherwise they keep their own sizes. The canvas lays
/// out before drawing and hit tests.
class VerticalLayoutGroup final : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    RectOffset padding() const { return padding_; }
    void setPadding(RectOffset padding);
    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor alignment);
    bool childControlWidth() const { return childControlWidth_; }
    void setChildControlWidth(bool control);
    bool childControlHeight() const { return childControlHeight_; }
    void setChildControlHeight(bool control);

    /// The height the children need: paddings, their heights and the spacing between them
    /// (children whose height the group controls count as 0).
    float preferredHeight() const;
    /// Places the children now; the canvas calls it, parents first.
    void layoutChildren();

private:
    RectTransform* ownRect() const;

    RectOffset padding_;
    float spacing_ = 0.0f;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
};

}  // namespace leap
