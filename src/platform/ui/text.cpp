/*
 * Stores a label's text and layout settings and counts changes for the renderer. The text, font
 * size, alignment, overflow and bold setters raise the version only when the new value differs, so
 * repeating a value does not ask for new lines.
 */
#include "platform/ui/text.hpp"

#include <string>

#include "platform/engine/log.hpp"
#include "platform/ui/canvas_visitor.hpp"

namespace leap {

void Text::setText(std::string_view text) {
    if (text_ != text) {
        text_.assign(text);
        ++version_;
    }
}

void Text::setFontSize(int size) {
    if (size <= 0) {
        logWarning("ui: font size " + std::to_string(size) + " on '" + name() +
                   "' is not positive; kept " + std::to_string(fontSize_));
        return;
    }
    change(fontSize_, size);
}

void Text::setAlignment(TextAnchor alignment) {
    change(alignment_, alignment);
}

void Text::setHorizontalOverflow(HorizontalWrapMode mode) {
    change(horizontalOverflow_, mode);
}

void Text::setVerticalOverflow(VerticalWrapMode mode) {
    change(verticalOverflow_, mode);
}

void Text::setBold(bool bold) {
    change(bold_, bold);
}

void Text::setOutline(Color color, float width) {
    // The check comes before both fields are written, so a rejected width leaves the old colour in
    // place too.
    if (width < 0.0f) {
        logWarning("ui: outline width " + std::to_string(width) + " on '" + name() +
                   "' is negative; kept " + std::to_string(outlineWidth_));
        return;
    }
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Text::accept(CanvasVisitor& visitor) {
    visitor.visitText(*this);
}

}  // namespace leap
