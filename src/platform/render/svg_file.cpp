#include "platform/render/svg_file.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/log.hpp"

namespace leap {

namespace {

struct Size {
    double w = 0.0;
    double h = 0.0;
};

// The drawing's own size: its width and height in pixels, else its view box.
Size intrinsicSize(RsvgHandle* handle) {
    Size size;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.w, &size.h) && size.w > 0.0 &&
        size.h > 0.0) {
        return size;
    }
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength width{};
    RsvgLength height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height,
                                         &hasViewBox, &viewBox);
    if (hasViewBox) {
        return {viewBox.width, viewBox.height};
    }
    return {};
}

// Whether a width x height box has the drawing's shape but for rounding each side to whole
// pixels: then the drawing fills it rather than leaving a sliver of a pixel empty at two
// edges.
bool shapedByRounding(Size natural, int width, int height) {
    const double scaledWidth = natural.w * height / natural.h;
    const double scaledHeight = natural.h * width / natural.w;
    return std::abs(scaledWidth - width) < 1.0 || std::abs(scaledHeight - height) < 1.0;
}

std::string takeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return message;
}

// Cairo keeps premultiplied native-endian ARGB words; textures hold straight RGBA bytes.
// Converts the pixels in place.
void toStraightRgba(std::vector<Rgba8>& pixels) {
    for (Rgba8& pixel : pixels) {
        std::uint32_t word = 0;
        std::memcpy(&word, &pixel, sizeof word);
        const auto alpha = static_cast<std::uint8_t>(word >> 24);
        const auto unpremultiply = [alpha](std::uint32_t c) {
            return static_cast<std::uint8_t>(alpha == 0 ? 0 : (c * 255 + alpha / 2) / alpha);
        };
        pixel = {unpremultiply((word >> 16) & 0xffu), unpremultiply((word >> 8) & 0xffu),
                 unpremultiply(word & 0xffu), alpha};
    }
}

// The drawing's own size, or the asked size with a zero side following the drawing's
// aspect; nothing (logged) when neither gives one.
std::optional<std::pair<int, int>> pixelSize(const std::string& path, Size natural, int width,
                                             int height) {
    if (width != 0 && height != 0) {
        return std::pair{width, height};
    }
    if (!(natural.w > 0.0 && natural.h > 0.0)) {
        logError("art: SVG " + path + " has no size; ask for both sides");
        return std::nullopt;
    }
    // Clamped while still a double: a drawing's size may be far beyond what an int holds.
    const auto pixels = [](double side) {
        if (!(side >= 1.0)) {
            return 1;
        }
        return static_cast<int>(std::min(side, static_cast<double>(kMaxSvgPixels)));
    };
    if (width == 0 && height == 0) {
        return std::pair{pixels(std::ceil(natural.w)), pixels(std::ceil(natural.h))};
    }
    if (width == 0) {
        return std::pair{pixels(std::round(height * natural.w / natural.h)), height};
    }
    return std::pair{width, pixels(std::round(width * natural.h / natural.w))};
}

// Draws an opened SVG into width x height straight RGBA pixels; none (logged) on failure.
// Cairo draws straight into the pixels' memory, so the picture is held only once.
std::vector<Rgba8> draw(RsvgHandle* handle, const std::string& path, Size natural, int width,
                        int height, SvgFit fit) {
    std::vector<Rgba8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height,
        width * static_cast<int>(sizeof(Rgba8)));
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    if (natural.w > 0.0 && natural.h > 0.0 &&
        (fit == SvgFit::Stretch || shapedByRounding(natural, width, height))) {
        cairo_scale(cr, width / natural.w, height / natural.h);
        viewport = {0.0, 0.0, natural.w, natural.h};
    }
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error) != FALSE;
    cairo_destroy(cr);
    const bool ok = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (!ok) {
        logError("art: cannot draw SVG " + path + ": " + takeMessage(error));
        return {};
    }
    toStraightRgba(pixels);
    return pixels;
}

using Handle = std::shared_ptr<RsvgHandle>;

Handle open(const std::string& path) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (handle == nullptr) {
        logError("art: cannot read SVG " + path + ": " + takeMessage(error));
        return nullptr;
    }
    return {handle, [](RsvgHandle* opened) { g_object_unref(opened); }};
}

}  // namespace

void warmUpSvgText() {
    static constexpr std::string_view kLetters =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8">)"
        R"(<text x="0" y="7" font-size="7" font-family="DejaVu Sans" font-weight="bold">Ag</text>)"
        R"(</svg>)";
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(kLetters.data()),
                                                   kLetters.size(), &error);
    if (handle == nullptr) {
        logDebug("art: the text warm-up did not parse: " + takeMessage(error));
        return;
    }
    draw(handle, "the text warm-up", intrinsicSize(handle), 16, 8, SvgFit::Stretch);
    g_object_unref(handle);
}

std::shared_ptr<const Texture> loadSvg(const std::string& path, int width, int height, SvgFit fit) {
    if (width < 0 || height < 0 || width > kMaxSvgPixels || height > kMaxSvgPixels) {
        logError("art: cannot rasterize " + path + " at " + std::to_string(width) + "x" +
                 std::to_string(height) + " pixels: size out of range");
        return nullptr;
    }
    Handle parsed = open(path);
    if (!parsed) {
        return nullptr;
    }
    const Size natural = intrinsicSize(parsed.get());
    const std::optional<std::pair<int, int>> size = pixelSize(path, natural, width, height);
    if (!size) {
        return nullptr;
    }
    // Drawn when first asked for, from the parsed file; drawn again from the file after
    // the pixels were let go.
    const int w = size->first;
    const int h = size->second;
    return std::make_shared<const Texture>(w, h, [path, parsed, natural, w, h, fit]() mutable {
        Handle handle = parsed ? std::move(parsed) : open(path);
        return handle ? draw(handle.get(), path, natural, w, h, fit) : std::vector<Rgba8>{};
    });
}

}  // namespace leap
