#pragma once

#include "platform/engine/component.hpp"
#include "platform/render/color.hpp"

namespace leap {

class CanvasVisitor;
class RectTransform;

/// Base of everything a canvas draws in its RectTransform's rect: a colour, and whether the
/// element catches pointers (raycast target). A selectable control tints its target graphic
/// by its state; the draw colour is the colour times that tint.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Pointer hits stop at raycast targets; other graphics let them through.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    /// The state tint a selectable control gives it (white when none).
    Color stateTint() const { return stateTint_; }
    void setStateTint(Color tint) { stateTint_ = tint; }
    /// The colour to draw with: `color()` times `stateTint()`, channel by channel.
    Color drawColor() const;

    /// The RectTransform on the same object; null when it has none (then it is not drawn).
    RectTransform* rectTransform() const;

    /// Calls the visitor's function for this kind of graphic.
    virtual void accept(CanvasVisitor& visitor) = 0;

protected:
    Graphic() = default;

private:
    Color color_ = Color::white();
    Color stateTint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace leap
