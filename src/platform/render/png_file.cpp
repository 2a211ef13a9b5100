/*
 * Converts between PNG files and RGBA8 pixels in memory through libpng's simplified png_image API.
 * Loading decodes the whole file, then moves the pixels into a Texture together with a callback
 * that can decode the same path again. Bad files and sizes are logged here and reported as null,
 * false or an empty pixel vector.
 */
#include "platform/render/png_file.hpp"

#include <png.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/engine/log.hpp"

namespace leap {

namespace {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;
};

// The file's pixels as RGBA8; none (logged) when it cannot be read.
Decoded decode(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        logError("art: cannot read PNG " + path + ": " + image.message);
        return {};
    }
    // Must follow the begin call, which fills in the file's own format; changing it here makes the
    // finish call convert to RGBA8.
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0) {
        png_image_free(&image);
        logError("art: PNG " + path + " has no pixels");
        return {};
    }
    std::vector<Rgba8> pixels(static_cast<std::size_t>(image.width) * image.height);
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        logError("art: cannot decode PNG " + path + ": " + image.message);
        png_image_free(&image);
        return {};
    }
    return {static_cast<int>(image.width), static_cast<int>(image.height), std::move(pixels)};
}

}  // namespace

std::shared_ptr<const Texture> loadPng(const std::string& path) {
    Decoded decoded = decode(path);
    if (decoded.pixels.empty()) {
        return nullptr;
    }
    // The callback keeps its own copy of the path, since it can outlive the caller's string. If a
    // later decode fails it yields an empty vector.
    return std::make_shared<const Texture>(decoded.width, decoded.height, std::move(decoded.pixels),
                                           [path] { return decode(path).pixels; });
}

bool savePng(const std::string& path, int width, int height, std::span<const Rgba8> pixels) {
    // The sign test has to come first: as size_t, -2 by -3 would wrap round to 6 and match six
    // pixels.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        logError("render: cannot write PNG " + path + ": pixel count does not match the size");
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        logError("render: cannot write PNG " + path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace leap
