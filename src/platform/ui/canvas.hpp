#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace leap {

class CanvasVisitor;
class RectTransform;

/// The root of a screen-space UI: it goes on a root object, whose RectTransform it sizes
/// to cover the whole window. Canvas space has its origin at the window's bottom-left
/// corner, y up, in canvas units; the elements' world positions are in this space.
///
/// Scaling follows "scale with screen size, match 0.5": the scale factor (window pixels
/// per canvas unit) is the geometric mean of window width / reference width and window
/// height / reference height, so a 540x960 window shows the 1080x1920 reference at 0.5, and
/// a taller window grows the canvas a little in height and shrinks it a little in width.
/// Canvases are drawn and hit in ascending sorting order; equal orders keep the order
/// they were enabled in. Only the canvas on a hierarchy's root object counts.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1080.0f, 1920.0f};

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    Vec2 referenceResolution() const { return referenceResolution_; }
    /// Both sides must be positive; others are logged and ignored.
    void setReferenceResolution(Vec2 resolution);
    /// 0 follows the width only, 1 the height only; clamped to 0..1.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    /// Window pixels per canvas unit for the present window size.
    float scaleFactor() const;
    /// The canvas's size in canvas units (the window's size divided by the scale factor).
    Vec2 size() const;
    /// Window pixels (top-left origin, y down) to canvas space (bottom-left origin, y up).
    Vec2 screenToCanvas(Vec2 windowPosition) const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;

    /// Brings positions and layout groups up to date, then shows `visitor` every active
    /// graphic and mask in draw order. Hit tests walk the same way.
    void walk(CanvasVisitor& visitor);
    /// Brings positions and layout groups up to date without visiting. Only what changed
    /// since the last time is laid out again (see `Transform::markLayoutDirty`).
    void updateLayout();

    /// Registration order, for ties of sorting order; kept by the registry.
    unsigned enableSequence() const { return enableSequence_; }
    void setEnableSequence(unsigned sequence) { enableSequence_ = sequence; }

private:
    Vec2 screenSize() const;
    void fitRoot();

    Vec2 referenceResolution_ = kReferenceResolution;
    float match_ = 0.5f;
    int sortingOrder_ = 0;
    unsigned enableSequence_ = 0;
    bool registered_ = false;
};

}  // namespace leap
