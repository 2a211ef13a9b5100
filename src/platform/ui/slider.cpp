/*
 * Keeps one clamped value and mirrors it into the anchors of the fill and handle rects. Pointer
 * input runs from a canvas point through valueFromPointer to a 0..1 fraction, then through
 * setNormalizedValue to set, which redraws and notifies only on a change. Direction is reduced to
 * an axis and a reversed flag that drawing and pointer input both use, so the two must stay in
 * step. drag relies on the grip offset left by the preceding pointerDown.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {

namespace {

float& component(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float component(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void Slider::start() {
    Selectable::start();
    updateVisuals();
}

void Slider::setMinValue(float value) {
    minValue_ = value;
    set(value_, true);
    // set returns early when the value still fits, yet its fraction of the new range may differ,
    // so the visuals are updated here too. A value of 5 in 0..10 moves from 0.5 to 0 when the
    // minimum becomes 5.
    updateVisuals();
}

void Slider::setMaxValue(float value) {
    maxValue_ = value;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
    updateVisuals();
}

void Slider::setDirection(SliderDirection direction) {
    direction_ = direction;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* rect) {
    fillRect_ = rect;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    updateVisuals();
}

float Slider::clampValue(float value) const {
    // std::clamp needs ordered bounds; sorting them lets the minimum exceed the maximum.
    float clamped =
        std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) {
        clamped = std::round(clamped);
    }
    return clamped;
}

void Slider::set(float value, bool notify) {
    const float clamped = clampValue(value);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    updateVisuals();
    if (notify) {
        onValueChanged_.invoke(value_);
    }
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) {
        return 0.0f;
    }
    return clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::setNormalizedValue(float fraction) {
    setValue(lerp(minValue_, maxValue_, clamp01(fraction)));
}

int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::updateVisuals() {
    const float fraction = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vec2 low{0.0f, 0.0f};
        Vec2 high{1.0f, 1.0f};
        Image* image = fill->getComponent<Image>();
        if (image != nullptr && image->type() == ImageType::Filled) {
            image->setFillAmount(fraction);
        } else if (reversed()) {
            // At a fraction of 0.3 a reversed fill spans 0.7..1 and a forward one 0..0.3, while
            // the handle's two anchors meet at 0.7 or 0.3.
            component(low, axis()) = 1.0f - fraction;
        } else {
            component(high, axis()) = fraction;
        }
        fill->setAnchors(low, high);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vec2 low{0.0f, 0.0f};
        Vec2 high{1.0f, 1.0f};
        component(low, axis()) = component(high, axis()) = reversed() ? 1.0f - fraction : fraction;
        handle->setAnchors(low, high);
    }
}

RectTransform* Slider::clickRect() const {
    for (RectTransform* part : {handleRect_.get(), fillRect_.get()}) {
        if (part != nullptr) {
            if (RectTransform* area = part->parentRect()) {
                return area;
            }
        }
    }
    return getComponent<RectTransform>();
}

void Slider::valueFromPointer(Vec2 canvasPoint) {
    const RectTransform* area = clickRect();
    if (area == nullptr) {
        return;
    }
    const UiRect box = area->rect();
    const float length = component(box.size(), axis());
    if (length <= 0.0f) {
        return;
    }
    const Vec2 local = area->worldToLocal(canvasPoint) - gripOffset_;
    // With an area from -100 to 100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 right to
    // left.
    float fraction = clamp01((component(local, axis()) - component(box.min(), axis())) / length);
    if (reversed()) {
        fraction = 1.0f - fraction;
    }
    setNormalizedValue(fraction);
}

void Slider::pointerDown(const PointerEvent& event) {
    Selectable::pointerDown(event);
    // Checked again because the press listeners have just run and may have disabled the control.
    if (!isInteractable()) {
        return;
    }
    gripOffset_ = {};
    const RectTransform* handle = handleRect_.get();
    const RectTransform* area = clickRect();
    // A press on the handle only records how far it is from the handle's centre, so the value does
    // not jump; valueFromPointer subtracts that offset during the drag.
    if (handle != nullptr && area != nullptr && handle->containsWorldPoint(event.position)) {
        const Vec2 centre = handle->transform().transformPoint(handle->rect().center()).xy();
        gripOffset_ = area->worldToLocal(event.position) - area->worldToLocal(centre);
        return;
    }
    valueFromPointer(event.position);
}

void Slider::drag(const PointerEvent& event) {
    if (isInteractable()) {
        valueFromPointer(event.position);
    }
}

}  // namespace leap
