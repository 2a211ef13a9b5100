/*
 * Builds a clip by collecting numbered sprites from an art set, and works out how long it lasts
 * and whether it can be played, which the player checks before it uses the clip.
 */
#include "platform/video/video_clip.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/log.hpp"
#include "platform/render/art_set.hpp"

namespace leap {

VideoClip::VideoClip(std::string name, std::vector<SpritePtr> frames, float frameRate)
    : name_(std::move(name)), frames_(std::move(frames)), frameRate_(frameRate) {}

VideoClip VideoClip::fromArtSet(const ArtSet& art, std::string_view baseName, float frameRate,
                                Vec2 texelsPerArtPixel) {
    std::vector<SpritePtr> frames;
    const std::string prefix = std::string(baseName) + "_";
    const bool ownScale = texelsPerArtPixel.x == 0.0f && texelsPerArtPixel.y == 0.0f;
    // Each name is made from the number of frames found so far, so after two hits the next lookup
    // is `baseName`_2; the first failed lookup ends the loop.
    for (std::string name = prefix + "0"; art.find(name);
         name = prefix + std::to_string(frames.size())) {
        frames.push_back(ownScale ? art.find(name) : art.find(name, texelsPerArtPixel));
    }
    if (frames.empty()) {
        logWarning("video: the art set has no frames named " + prefix + "0, " + prefix + "1, ...");
    }
    return VideoClip(std::string(baseName), std::move(frames), frameRate);
}

double VideoClip::length() const {
    return frameRate_ > 0.0f ? static_cast<double>(frames_.size()) / frameRate_ : 0.0;
}

bool VideoClip::isPlayable() const {
    // The finite check keeps out an infinite rate, which would make the length 0 and the player's
    // `fmod` by it NaN.
    return !frames_.empty() && frameRate_ > 0.0f && std::isfinite(frameRate_) &&
           std::ranges::all_of(frames_, [](const SpritePtr& frame) { return frame != nullptr; });
}

}  // namespace leap
