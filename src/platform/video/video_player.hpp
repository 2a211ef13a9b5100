#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/video/video_clip.hpp"

namespace leap {

class Image;
class RawImage;
class SpriteRenderer;

/// Plays a video clip into a target: a sprite renderer, a UI image or a UI raw image.
/// Playing takes preparation first, which completes on the next frame; `isPlaying` is
/// true only from then on, so a still picture can cover the backdrop until it moves.
/// Without a target set, the first of those three on the same object is used.
class VideoPlayer final : public Component {
public:
    /// The clip to play. Changing it undoes the preparation; a playing player prepares
    /// the new clip and carries on with it.
    VideoClipPtr clip;
    /// Starts over at the end; otherwise it stops on the last frame.
    bool isLooping = true;
    /// Plays whenever the component becomes active.
    bool playOnAwake = true;
    /// Counts real seconds (a backdrop keeps moving at a time scale of 0); false follows
    /// game time.
    bool ignoreTimeScale = true;

    /// Shows the frames on `renderer`, `image` or `rawImage` from now on.
    void setTarget(SpriteRenderer& renderer);
    void setTarget(Image& image);
    void setTarget(RawImage& rawImage);

    /// Starts preparing the clip; it is ready on the next frame. A missing or unplayable
    /// clip is logged and nothing happens.
    void prepare();
    /// Prepares if needed and plays from the present time.
    void play();
    /// Stops and goes back to the start; the preparation is kept.
    void stop();

    /// True once the present clip has been prepared.
    bool isPrepared() const;
    /// True while prepared and playing.
    bool isPlaying() const { return playing_ && isPrepared(); }
    /// Seconds into the clip.
    double time() const { return time_; }
    /// The index of the frame at `time`.
    int frame() const { return frame_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    enum class TargetKind { None, SpriteRenderer, Image, RawImage };

    void findTarget();
    void show();

    VideoClipPtr prepared_;
    VideoClipPtr preparing_;
    Ref<Component> target_;
    TargetKind targetKind_ = TargetKind::None;
    double time_ = 0.0;
    int frame_ = 0;
    int shownFrame_ = -1;
    bool playing_ = false;
};

}  // namespace leap
