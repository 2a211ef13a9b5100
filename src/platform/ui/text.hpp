#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/graphic.hpp"
#include "platform/ui/text_anchor.hpp"

namespace leap {

/// What a text does with lines wider than its rect.
enum class HorizontalWrapMode { Wrap, Overflow };
/// What a text does with lines below its rect.
enum class VerticalWrapMode { Truncate, Overflow };

/// A label: UTF-8 text in one font at a size in canvas units, placed in the element's rect
/// by its alignment. `version()` grows whenever something that changes the rasterized
/// lines changes (not the colour), so a renderer rasterizes again only then (and when the
/// rect's width, which wrapping depends on, changes).
class Text final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Em height in canvas units; must be positive, others are logged and ignored.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void setVerticalOverflow(VerticalWrapMode mode);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    /// A rim of `color` `width` canvas units wide around every glyph, drawn under the glyphs
    /// (the text's alpha applies to it too), so light text stays readable on a light picture.
    /// A width of 0, the default, draws none; a negative one is logged and ignored.
    void setOutline(Color color, float width);
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }

    std::uint64_t version() const { return version_; }

    void accept(CanvasVisitor& visitor) override;

private:
    template <class T>
    void change(T& field, T value) {
        if (field != value) {
            field = value;
            ++version_;
        }
    }

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bold_ = false;
    Color outlineColor_ = Color::transparent();
    float outlineWidth_ = 0.0f;
    std::uint64_t version_ = 0;
};

}  // namespace leap
