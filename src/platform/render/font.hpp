#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/text_style.hpp"
#include "platform/render/texture.hpp"

// SDL_ttf's own name for the type behind TTF_Font.
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace leap {

/// A TrueType font file, rasterizing UTF-8 text to RGBA8 textures with SDL2_ttf. Opens the
/// file once per pixel size, on first use. Needs no video subsystem. Used on one thread at a
/// time; fonts of different threads may draw at once.
class Font final {
public:
    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }

    /// The text as an image: lines split at '\n' and, with a wrap width, at spaces (a word
    /// wider than the box is broken between characters). The image is the box width (or the
    /// widest line) by the line count times the line height. Never null: when the font
    /// cannot be opened it logs "art: ..." once and returns the dummy texture.
    std::shared_ptr<const Texture> render(std::string_view text, const TextStyle& style);

private:
    _TTF_Font* atSize(int pixelSize);
    int lineWidth(_TTF_Font* font, std::string_view line) const;
    void wrap(_TTF_Font* font, std::string_view paragraph, int width,
              std::vector<std::string>& lines) const;

    std::string path_;
    std::map<int, _TTF_Font*> sizes_;
    bool started_ = false;
    bool failed_ = false;
};

}  // namespace leap
