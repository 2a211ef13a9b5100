#pragma once

#include <functional>
#include <vector>

#include "platform/render/draw_list.hpp"
#include "platform/render/texture.hpp"

namespace leap {

/// The textures a draw list shows that `wanted` picks and that do not hold their pixels
/// yet, each once, in order of first use.
std::vector<const Texture*> texturesToPrepare(const DrawList& list,
                                              const std::function<bool(const Texture&)>& wanted);

/// Makes the pixels of `textures` on up to `kPreparingThreads` threads at once, so a frame
/// that shows many new pictures draws them side by side; returns when all are made. Every
/// texture must be distinct and used by no other thread meanwhile.
void preparePixels(const std::vector<const Texture*>& textures);

/// Threads that make pixels at once.
inline constexpr unsigned kPreparingThreads = 8;

}  // namespace leap
