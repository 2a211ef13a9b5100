/*
 * Keeps the fill settings drawable: whatever order the setters run in, the origin exists for the
 * current method and the amount is a number from 0 to 1.
 */
#include "platform/ui/image.hpp"

#include <cmath>
#include <string>

#include "platform/engine/log.hpp"
#include "platform/engine/math.hpp"
#include "platform/ui/canvas_visitor.hpp"

namespace leap {

int Image::originCount(FillMethod method) {
    return method == FillMethod::Horizontal ? 2 : 4;
}

void Image::setFillMethod(FillMethod method) {
    fillMethod_ = method;
    // Radial origin 3 has no horizontal counterpart and falls back to 0; origin 1 is valid for
    // both and stays.
    if (fillOrigin_ >= originCount(method)) {
        fillOrigin_ = 0;
    }
}

void Image::setFillOrigin(int origin) {
    if (origin < 0 || origin >= originCount(fillMethod_)) {
        logWarning("ui: fill origin " + std::to_string(origin) + " does not exist for " +
                   (fillMethod_ == FillMethod::Horizontal ? "a horizontal" : "a radial") +
                   " fill on '" + name() + "'; kept " + std::to_string(fillOrigin_));
        return;
    }
    fillOrigin_ = origin;
}

void Image::setFillAmount(float amount) {
    // NaN is tested first, since its comparisons are false and a clamp could pass it on.
    fillAmount_ = std::isnan(amount) ? 0.0f : clamp01(amount);
}

void Image::accept(CanvasVisitor& visitor) {
    visitor.visitImage(*this);
}

}  // namespace leap
