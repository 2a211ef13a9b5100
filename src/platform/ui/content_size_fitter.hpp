#pragma once

#include "platform/engine/component.hpp"

namespace leap {

/// Whether a fitter sets a size.
enum class FitMode { Unconstrained, PreferredSize };

/// Sets its rect's height to what the vertical layout group on the same object needs, so a
/// scroll view's content grows with its rows. The canvas applies it before laying out the
/// children.
class ContentSizeFitter final : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    FitMode verticalFit() const { return verticalFit_; }
    void setVerticalFit(FitMode mode);

    /// Applies the fit now; the canvas calls it.
    void fit();

private:
    FitMode verticalFit_ = FitMode::PreferredSize;
};

}  // namespace leap
