#pragma once

#include <memory>
#include <utility>

#include "platform/ui/graphic.hpp"

namespace leap {

class Sprite;

/// How an image fills its rect.
enum class ImageType {
    /// The whole sprite, stretched to the rect (or fitted, with preserveAspect).
    Simple,
    /// Only the part given by the fill settings.
    Filled,
};

/// How a filled image reveals itself as `fillAmount` grows.
enum class FillMethod {
    /// A wipe across the rect from the left (origin 0) or the right (origin 1).
    Horizontal,
    /// A sweep around the rect's centre starting at the bottom (origin 0), right (1), top
    /// (2) or left (3), clockwise or not.
    Radial360,
};

/// A sprite (or a plain colour rect when it has none) drawn in the element's rect, with
/// an optional horizontal or radial fill.
class Image final : public Graphic {
public:
    /// Origins of `FillMethod::Horizontal`.
    static constexpr int kOriginLeft = 0;
    static constexpr int kOriginRight = 1;
    /// Origins of `FillMethod::Radial360`.
    static constexpr int kOrigin360Bottom = 0;
    static constexpr int kOrigin360Right = 1;
    static constexpr int kOrigin360Top = 2;
    static constexpr int kOrigin360Left = 3;

    /// Shared with whoever else shows it; null draws a plain rect of the colour.
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    /// Changing the method keeps the origin when it is valid for the new one, else 0.
    void setFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    /// An origin the method does not have is logged and ignored.
    void setFillOrigin(int origin);
    /// For Radial360: true sweeps clockwise from the origin.
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    /// The filled fraction, 0..1; other values are clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    /// Fit the sprite inside the rect keeping its width-to-height ratio, centred.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void accept(CanvasVisitor& visitor) override;

private:
    static int originCount(FillMethod method);

    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = kOrigin360Bottom;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace leap
