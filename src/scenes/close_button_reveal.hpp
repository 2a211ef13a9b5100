#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class InappPopupHnadler;

/// Each time the popup it sits on is shown, waits `delay` game seconds, shows the popup's
/// close button and lets it grow to full size over `growSeconds`.
class CloseButtonReveal final : public Component {
public:
    Ref<InappPopupHnadler> popup;
    float delay = 1.5f;
    float growSeconds = 0.25f;

    void onEnable() override;

private:
    Routine reveal();
};

}  // namespace leap
