#pragma once

#include "platform/engine/ref.hpp"
#include "platform/ui/drag_handler.hpp"
#include "platform/ui/selectable.hpp"

namespace leap {

class RectTransform;

/// Which end of a slider holds the minimum.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between a minimum and a maximum, shown by a fill rect that grows along the
/// slider and a handle that rides at the value. Pressing the track sets the value there;
/// pressing the handle and dragging moves it, keeping the grip point under the finger.
/// The value is always clamped to the range (and rounded with `wholeNumbers`); the
/// value-changed listeners run only when it actually changes.
class Slider final : public Selectable, public DragHandler {
public:
    void start() override;

    float minValue() const { return minValue_; }
    /// Changing the range re-clamps the value, with listeners.
    void setMinValue(float value);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    /// Sets the value without running the listeners.
    void setValueWithoutNotify(float value) { set(value, false); }
    /// The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float fraction);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection direction);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    /// The rect stretched from the minimum end to the value (a filled image gets the fill
    /// amount instead). The handle rect is moved to the value across its parent's rect,
    /// which is also the area pointers set the value in.
    RectTransform* fillRect() const { return fillRect_.get(); }
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void setHandleRect(RectTransform* rect);

    void pointerDown(const PointerEvent& event) override;
    bool usesDragThreshold() const override { return false; }
    void drag(const PointerEvent& event) override;

private:
    void set(float value, bool notify);
    float clampValue(float value) const;
    void updateVisuals();
    void valueFromPointer(Vec2 canvasPoint);
    RectTransform* clickRect() const;
    int axis() const;
    bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    // Grip point relative to the handle's centre, in the click rect's space.
    Vec2 gripOffset_;
    UiEvent<float> onValueChanged_;
};

}  // namespace leap
