#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.hpp"

namespace leap {

class ArtSet;

/// A short animated picture: frame sprites shown at a fixed rate, for backdrops. Clips
/// are immutable once made and shared between players.
class VideoClip final {
public:
    VideoClip(std::string name, std::vector<SpritePtr> frames, float frameRate);

    /// The frames `baseName`_0, `baseName`_1, … of `art`, up to the first missing number,
    /// rasterized at `texelsPerArtPixel` (zero: the scale of their folder). Finding none
    /// gives an empty clip and logs it.
    static VideoClip fromArtSet(const ArtSet& art, std::string_view baseName, float frameRate,
                                Vec2 texelsPerArtPixel = {});

    const std::string& name() const { return name_; }
    /// Frames per second.
    float frameRate() const { return frameRate_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    /// The sprite of frame `index` (0 … frameCount − 1).
    const SpritePtr& frame(int index) const { return frames_[static_cast<std::size_t>(index)]; }
    /// Seconds the frames last in all.
    double length() const;
    /// True when it has frames, every frame is set and the rate is positive.
    bool isPlayable() const;

private:
    std::string name_;
    std::vector<SpritePtr> frames_;
    float frameRate_ = 0.0f;
};

using VideoClipPtr = std::shared_ptr<const VideoClip>;

}  // namespace leap
