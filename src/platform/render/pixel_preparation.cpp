/*
 * Collects the textures a frame will need and forces their pixels to be made ahead of drawing, by
 * calling pixels() on each. The work is shared out one texture at a time through an atomic
 * counter.
 */
#include "platform/render/pixel_preparation.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_set>

namespace leap {

std::vector<const Texture*> texturesToPrepare(const DrawList& list,
                                              const std::function<bool(const Texture&)>& wanted) {
    std::vector<const Texture*> textures;
    std::unordered_set<const Texture*> seen;
    for (const DrawCommand& command : list.commands()) {
        const auto* quad = std::get_if<QuadCommand>(&command);
        // The insert comes before `wanted`, so a texture that was turned down is not asked about
        // again.
        if (quad == nullptr || quad->texture == nullptr || quad->texture->holdsPixels() ||
            !seen.insert(quad->texture).second || !wanted(*quad->texture)) {
            continue;
        }
        textures.push_back(quad->texture);
    }
    return textures;
}

void preparePixels(const std::vector<const Texture*>& textures) {
    // hardware_concurrency may return 0, hence the floor of 1.
    const unsigned threads =
        std::min<unsigned>({kPreparingThreads, std::max(std::thread::hardware_concurrency(), 1u),
                            static_cast<unsigned>(textures.size())});
    if (threads <= 1) {
        for (const Texture* texture : textures) {
            texture->pixels();
        }
        return;
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < textures.size(); i = next++) {
            textures[i]->pixels();
        }
    };
    // Declared after `next` and `work`, so the jthreads join on return before what they reference
    // is destroyed.
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; i < threads; ++i) {
        helpers.emplace_back(work);
    }
    work();
}

}  // namespace leap
