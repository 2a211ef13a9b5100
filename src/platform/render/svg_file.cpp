#include "platform/render/svg_file.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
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
std::vector<Rgba8> toRgba(cairo_surface_t* surface, int width, int height) {
    std::vector<Rgba8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, data + y * stride + x * 4, sizeof word);
            auto alpha = static_cast<std::uint8_t>(word >> 24);
            auto unpremultiply = [alpha](std::uint32_t c) {
                return static_cast<std::uint8_t>(alpha == 0 ? 0 : (c * 255 + alpha / 2) / alpha);
            };
            pixels[static_cast<std::size_t>(y * width + x)] = {unpremultiply((word >> 16) & 0xffu),
                                                               unpremultiply((word >> 8) & 0xffu),
                                                               unpremultiply(word & 0xffu), alpha};
        }
    }
    return pixels;
}

}  // namespace

std::shared_ptr<const Texture> loadSvg(const std::string& path, int width, int height, SvgFit fit) {
    if (width < 0 || height < 0 || width > kMaxSvgPixels || height > kMaxSvgPixels) {
        logError("art: cannot rasterize " + path + " at " + std::to_string(width) + "x" +
                 std::to_string(height) + " pixels: size out of range");
        return nullptr;
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (handle == nullptr) {
        logError("art: cannot read SVG " + path + ": " + takeMessage(error));
        return nullptr;
    }
    Size natural = intrinsicSize(handle);
    if (width == 0 || height == 0) {
        if (natural.w <= 0.0 || natural.h <= 0.0) {
            g_object_unref(handle);
            logError("art: SVG " + path + " has no size; ask for both sides");
            return nullptr;
        }
        if (width == 0 && height == 0) {
            width = static_cast<int>(std::ceil(natural.w));
            height = static_cast<int>(std::ceil(natural.h));
        } else if (width == 0) {
            width = static_cast<int>(std::lround(height * natural.w / natural.h));
        } else {
            height = static_cast<int>(std::lround(width * natural.h / natural.w));
        }
        width = std::clamp(width, 1, kMaxSvgPixels);
        height = std::clamp(height, 1, kMaxSvgPixels);
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    if (natural.w > 0.0 && natural.h > 0.0 &&
        (fit == SvgFit::Stretch || shapedByRounding(natural, width, height))) {
        cairo_scale(cr, width / natural.w, height / natural.h);
        viewport = {0.0, 0.0, natural.w, natural.h};
    }
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error) != FALSE;
    cairo_destroy(cr);
    g_object_unref(handle);
    std::shared_ptr<const Texture> texture;
    if (drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        texture = std::make_shared<const Texture>(width, height, toRgba(surface, width, height));
    } else {
        logError("art: cannot draw SVG " + path + ": " + takeMessage(error));
    }
    cairo_surface_destroy(surface);
    return texture;
}

}  // namespace leap
