#pragma once

namespace leap {

/// How scaled or turned textures are sampled. Quads drawn at exactly one texel per pixel
/// are always copied texel for texel.
enum class TextureFilter { Nearest, Bilinear };

}  // namespace leap
