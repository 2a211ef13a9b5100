#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/ref.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace leap {

class Text;

/// A one-line text field. A tap on it starts an edit: the keyboard's text goes in, Backspace
/// takes the last character away, and Enter or a press anywhere else ends the edit and runs
/// the end-edit listeners with the text; Escape ends it and puts the text back as it was.
/// While editing, the label shows a caret after the text.
class InputField final : public Selectable {
public:
    /// The label that shows the text.
    Ref<Text> textComponent;
    /// Characters (not bytes) the field takes at most; 0 is no limit.
    std::size_t characterLimit = 0;

    const std::string& text() const { return text_; }
    /// Replaces the text without an end-edit report; an edit under way goes on from it.
    void setText(std::string_view text);
    bool isFocused() const { return focused_; }

    /// Run with the text when an edit ends by Enter or a press elsewhere.
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    void pointerClick(const PointerEvent& event) override;
    void update() override;
    /// A field hidden while editing ends its edit as a press elsewhere would.
    void onDisable() override;

private:
    void endEdit(bool keep);
    void show();

    std::string text_;
    std::string before_;
    bool focused_ = false;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace leap
