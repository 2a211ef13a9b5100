#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class NativeAdDisplay;

/// The pause screen, one component on each variant: resumes the run, restarts it or goes
/// home.
class PauseMenuHandler final : public Component {
public:
    /// Empty on the plain variant.
    Ref<NativeAdDisplay> nativeAdPanel;

    void onClickResume();
    void onClickRestart();
    void onClickHome();
    /// The delayed restart after Restart.
    void restartWithDelay();
};

}  // namespace leap
