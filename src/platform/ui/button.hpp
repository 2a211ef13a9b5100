#pragma once

#include "platform/ui/selectable.hpp"

namespace leap {

/// A push button: its click listeners run when a pointer that pressed it is released over
/// it while it is interactable and active.
class Button final : public Selectable {
public:
    UiEvent<>& onClick() { return onClick_; }

    void pointerClick(const PointerEvent& event) override;

private:
    UiEvent<> onClick_;
};

}  // namespace leap
