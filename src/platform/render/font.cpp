#include "platform/render/font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>

#include "platform/engine/log.hpp"

namespace leap {

namespace {

constexpr int kMaxFontPixels = 1024;

// SDL_ttf keeps one FreeType library for the whole process, counted by TTF_Init and
// TTF_Quit without a lock, and FreeType asks that faces of one library be opened and closed
// one at a time. Fonts of worlds on other threads take this lock for those calls, and for
// drawing too, so no two threads are ever inside SDL_ttf at once: text is drawn only when
// it changes, so the lock costs a frame nothing.
std::mutex& fontLibraryLock() {
    static std::mutex lock;
    return lock;
}

// Byte length of the UTF-8 character starting at text[at].
std::size_t charLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    // UTF-8 continuation bytes have the form 10xxxxxx, so the scan stops at the next lead byte or
    // the end of the text. A cut made at this length never splits a character.
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) {
        ++end;
    }
    return end - at;
}

// Copies an SDL surface's pixels into `pixels` at column `left`, row `top`; a texel only
// replaces a fainter one, so overlapping ascenders and descenders of neighbour lines merge.
void paste(SDL_Surface* line, std::vector<Rgba8>& pixels, int width, int height, int left,
           int top) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        return;
    }
    for (int y = 0; y < rgba->h && top + y < height; ++y) {
        const auto* src = static_cast<const unsigned char*>(rgba->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            int tx = left + x;
            // Columns and rows outside the image are dropped here, since `left` is negative when a
            // line is wider than the image.
            if (tx < 0 || tx >= width || top + y < 0) {
                continue;
            }
            Rgba8 texel;
            std::memcpy(&texel, src + static_cast<std::ptrdiff_t>(x) * 4, sizeof texel);
            Rgba8& dst =
                pixels[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(tx)];
            if (texel.a > dst.a) {
                dst = texel;
            }
        }
    }
    SDL_FreeSurface(rgba);
}

}  // namespace

Font::Font(std::string path) : path_(std::move(path)) {
    const std::lock_guard library(fontLibraryLock());
    started_ = TTF_Init() == 0;
    if (!started_) {
        logError("art: cannot start the font renderer: " + std::string(TTF_GetError()));
        failed_ = true;
    }
}

Font::~Font() {
    const std::lock_guard library(fontLibraryLock());
    for (auto& [size, font] : sizes_) {
        TTF_CloseFont(font);
    }
    if (started_) {
        TTF_Quit();
    }
}

TTF_Font* Font::atSize(int pixelSize) {
    auto found = sizes_.find(pixelSize);
    if (found != sizes_.end()) {
        return found->second;
    }
    if (failed_) {
        return nullptr;
    }
    TTF_Font* font = nullptr;
    {
        const std::lock_guard library(fontLibraryLock());
        font = TTF_OpenFont(path_.c_str(), pixelSize);
    }
    if (font == nullptr) {
        logError("art: cannot open font " + path_ + ": " + TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    sizes_.emplace(pixelSize, font);
    return font;
}

int Font::lineWidth(TTF_Font* font, std::string_view line) const {
    if (line.empty()) {
        return 0;
    }
    // SDL_ttf needs a terminated string, which a string_view into the middle of a text does not
    // give.
    std::string text(line);
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// Fills lines greedily: a word joins the current line while the measured result fits, otherwise
// the line is pushed and the word starts the next one.
void Font::wrap(TTF_Font* font, std::string_view paragraph, int width,
                std::vector<std::string>& lines) const {
    std::string current;
    std::size_t at = 0;
    // The `<=` lets an empty paragraph through once, so it still yields one empty line and blank
    // lines keep their height.
    while (at <= paragraph.size()) {
        std::size_t space = std::min(paragraph.find(' ', at), paragraph.size());
        std::string_view word = paragraph.substr(at, space - at);
        std::string joined =
            current.empty() ? std::string(word) : current + " " + std::string(word);
        if (current.empty() || lineWidth(font, joined) <= width) {
            current = std::move(joined);
        } else {
            lines.push_back(std::move(current));
            current = std::string(word);
        }
        // A word wider than the box on its own is broken between characters.
        while (lineWidth(font, current) > width && current.size() > charLength(current, 0)) {
            // The first character is taken without measuring, so a box narrower than one character
            // still makes progress. If each character is 10 pixels wide and the box 50, "abcdefgh"
            // pushes "abcde" and leaves "fgh", which the next word may still join.
            std::size_t cut = charLength(current, 0);
            while (cut < current.size() &&
                   lineWidth(font, std::string_view(current).substr(
                                       0, cut + charLength(current, cut))) <= width) {
                cut += charLength(current, cut);
            }
            lines.push_back(current.substr(0, cut));
            current.erase(0, cut);
        }
        at = space + 1;
    }
    lines.push_back(std::move(current));
}

std::shared_ptr<const Texture> Font::render(std::string_view text, const TextStyle& style) {
    int pixelSize = std::clamp(style.pixelSize, 1, kMaxFontPixels);
    TTF_Font* font = atSize(pixelSize);
    if (font == nullptr) {
        int guess = std::max(1, pixelSize * static_cast<int>(text.size()) / 2);
        return Texture::dummy(style.wrapWidth > 0 ? style.wrapWidth : guess, pixelSize);
    }
    const std::lock_guard library(fontLibraryLock());
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view paragraph = text.substr(at, end - at);
        if (style.wrapWidth > 0) {
            wrap(font, paragraph, style.wrapWidth, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        at = end + 1;
    }

    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(lineWidth(font, line));
        widest = std::max(widest, widths.back());
    }
    int lineSkip = std::max(TTF_FontLineSkip(font), 1);
    int width = std::max(style.wrapWidth > 0 ? style.wrapWidth : widest, 1);
    int height = lineSkip * static_cast<int>(lines.size());
    std::vector<Rgba8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    Rgba8 c = style.color.toRgba8();
    SDL_Color color{c.r, c.g, c.b, c.a};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, lines[i].c_str(), color);
        if (surface == nullptr) {
            logError("render: cannot rasterize text with " + path_ + ": " + TTF_GetError());
            continue;
        }
        int left = 0;
        if (style.align == TextAlign::Center) {
            left = (width - widths[i]) / 2;
        } else if (style.align == TextAlign::Right) {
            left = width - widths[i];
        }
        paste(surface, pixels, width, height, left, lineSkip * static_cast<int>(i));
        SDL_FreeSurface(surface);
    }
    return std::make_shared<const Texture>(width, height, std::move(pixels));
}

}  // namespace leap
