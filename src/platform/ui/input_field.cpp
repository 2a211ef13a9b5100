/*
 * Edits a line of UTF-8 text while the field has focus. `pointerClick` starts the edit and saves
 * the old text, `update` applies the frame's keys in the order Escape, typed characters,
 * Backspace, then Enter or an outside press, and `endEdit` is the one place that drops the focus.
 * The caret is added in what `show` hands to the label, so it is not part of the stored text.
 */
#include "platform/ui/input_field.hpp"

#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/text.hpp"

namespace leap {

namespace {

bool isContinuationByte(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
    // characters: "é" (0xC3 0xA9) counts as 1.
    return (static_cast<unsigned char>(c) & 0xc0u) == 0x80u;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += isContinuationByte(c) ? 0 : 1;
    }
    return count;
}

}  // namespace

void InputField::setText(std::string_view text) {
    text_ = std::string(text);
    show();
}

void InputField::pointerClick(const PointerEvent& /*event*/) {
    if (focused_ || !isInteractable()) {
        return;
    }
    focused_ = true;
    // Escape returns to this copy, even past a `setText` made during the edit.
    before_ = text_;
    world().system<Input>().setTextInputWanted(true);
    show();
}

void InputField::update() {
    if (!focused_) {
        return;
    }
    const Input& input = world().system<Input>();
    if (input.getKeyDown(Key::Escape)) {
        endEdit(false);
        return;
    }
    bool changed = false;
    for (std::size_t at = 0; at < input.typedText().size();) {
        std::size_t length = 1;
        while (at + length < input.typedText().size() &&
               isContinuationByte(input.typedText()[at + length])) {
            ++length;
        }
        const std::string_view character = input.typedText().substr(at, length);
        at += length;
        const auto lead = static_cast<unsigned char>(character.front());
        // Control characters are dropped here, so an Enter or Tab that also arrives as text does
        // not get in.
        if (lead < 0x20u || lead == 0x7fu ||
            (characterLimit != 0 && characterCount(text_) >= characterLimit)) {
            continue;
        }
        text_ += character;
        changed = true;
    }
    if (input.getKeyDown(Key::Backspace) && !text_.empty()) {
        // Strips the trailing continuation bytes, then the lead byte below, so a multi-byte
        // character goes as a whole.
        while (!text_.empty() && isContinuationByte(text_.back())) {
            text_.pop_back();
        }
        if (!text_.empty()) {
            text_.pop_back();
        }
        changed = true;
    }
    if (changed) {
        show();
    }
    bool pressedElsewhere = false;
    for (const Touch& touch : input.touches()) {
        // A press on the field itself makes it held before this hook runs, so it does not end the
        // edit.
        pressedElsewhere = pressedElsewhere || (touch.phase == TouchPhase::Began && !isHeld());
    }
    if (input.getKeyDown(Key::Enter) || pressedElsewhere) {
        endEdit(true);
    }
}

void InputField::onDisable() {
    Selectable::onDisable();
    if (focused_) {
        endEdit(true);
    }
}

void InputField::endEdit(bool keep) {
    // Cleared before the listeners run, so one that disables the field does not end the edit a
    // second time.
    focused_ = false;
    world().system<Input>().setTextInputWanted(false);
    if (!keep) {
        text_ = before_;
    }
    show();
    if (keep) {
        onEndEdit_.invoke(text_);
    }
}

void InputField::show() {
    if (textComponent) {
        textComponent->setText(focused_ ? text_ + "|" : text_);
    }
}

}  // namespace leap
