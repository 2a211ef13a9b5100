#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/render/svg_file.hpp"
#include "platform/render/texture.hpp"

namespace leap {

/// Loads art files once per (path, pixel size) and hands out shared textures. SVG files
/// (by the ".svg" ending) are rasterized at the asked size; PNG files keep their own size,
/// so the size is ignored for them. A file that fails to load logs "art: ..." once and
/// yields the magenta checker dummy, cached like a real texture.
class TextureCache final {
public:
    /// The texture of `path`. For SVG, `width`/`height` in pixels with 0 meaning "follow
    /// the drawing's aspect" (both 0: its intrinsic size), placed in that box by `fit`.
    /// Never null.
    std::shared_ptr<const Texture> get(const std::string& path, int width = 0, int height = 0,
                                       SvgFit fit = SvgFit::Contain);

    /// Forgets every texture; ones still held elsewhere stay valid.
    void clear() { textures_.clear(); }
    std::size_t size() const { return textures_.size(); }

private:
    std::map<std::tuple<std::string, int, int, SvgFit>, std::shared_ptr<const Texture>> textures_;
};

}  // namespace leap
