#pragma once

#include "platform/engine/ref.hpp"
#include "platform/ui/selectable.hpp"

namespace leap {

class Graphic;

/// An on/off switch: a click flips it. Its graphic (a check mark) is enabled while on.
class Toggle final : public Selectable {
public:
    void awake() override;

    bool isOn() const { return isOn_; }
    /// Runs the value-changed listeners when the value changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);

    void pointerClick(const PointerEvent& event) override;

private:
    void showState();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace leap
