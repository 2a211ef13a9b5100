/*
 * Turns elapsed time into a frame index and puts that frame's sprite on one target component. An
 * accepted clip waits in preparing_ until update() moves it to prepared_, and frames are read from
 * prepared_ alone, so nothing is shown before that step. time_ and frame_ hold the position, while
 * shownFrame_ remembers what the target last received, with -1 forcing the next show() to write.
 */
#include "platform/video/video_player.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"

namespace leap {

void VideoPlayer::setTarget(SpriteRenderer& renderer) {
    target_ = &renderer;
    targetKind_ = TargetKind::SpriteRenderer;
    shownFrame_ = -1;
}

void VideoPlayer::setTarget(Image& image) {
    target_ = &image;
    targetKind_ = TargetKind::Image;
    shownFrame_ = -1;
}

void VideoPlayer::setTarget(RawImage& rawImage) {
    target_ = &rawImage;
    targetKind_ = TargetKind::RawImage;
    shownFrame_ = -1;
}

void VideoPlayer::prepare() {
    if (!clip || !clip->isPlayable()) {
        logWarning("video: " + gameObject().path() +
                   (clip ? " has clip \"" + clip->name() +
                               "\" without frames or a positive frame rate; not playing"
                         : std::string(" has no clip to prepare")));
        // Clearing the flag keeps update() from retrying, and logging the same warning, on every
        // frame.
        playing_ = false;
        return;
    }
    if (!isPrepared()) {
        preparing_ = clip;
    }
}

void VideoPlayer::play() {
    playing_ = true;
    prepare();
}

void VideoPlayer::stop() {
    playing_ = false;
    time_ = 0.0;
    frame_ = 0;
    if (isPrepared()) {
        show();
    }
}

bool VideoPlayer::isPrepared() const {
    // The null check matters when no clip is set: both pointers can then be null and would compare
    // equal.
    return prepared_ != nullptr && prepared_ == clip;
}

void VideoPlayer::onEnable() {
    // Prepared from the next update, so a builder may still set the clip after adding us.
    if (playOnAwake) {
        playing_ = true;
    }
}

void VideoPlayer::onDisable() {
    stop();
}

void VideoPlayer::update() {
    // The clip was swapped after prepare() accepted it. Dropping the old request lets the next
    // step prepare the new clip if the player is playing.
    if (preparing_ != nullptr && preparing_ != clip) {
        preparing_.reset();
    }
    if (playing_ && !isPrepared() && preparing_ == nullptr) {
        prepare();
    }
    if (preparing_ != nullptr) {
        prepared_ = std::move(preparing_);
        time_ = 0.0;
        frame_ = 0;
        shownFrame_ = -1;
        if (!target_) {
            findTarget();
        }
        if (playing_) {
            show();
        }
        // Leaves the clock at 0 for this update, so time starts counting from the next one.
        return;
    }
    if (!isPlaying()) {
        return;
    }
    time_ += ignoreTimeScale ? world().time().unscaledDeltaTime() : world().time().deltaTime();
    const double length = prepared_->length();
    const int last = prepared_->frameCount() - 1;
    if (time_ >= length) {
        if (!isLooping) {
            time_ = length;
            frame_ = last;
            playing_ = false;
            show();
            return;
        }
        // Carries the overshoot into the next round: with a length of 2.0, a time of 2.5 becomes
        // 0.5.
        time_ = std::fmod(time_, length);
    }
    // Truncation picks the frame in progress: at 10 frames per second, 0.37 seconds gives frame 3.
    // The cap keeps rounding near the end from indexing past the last frame.
    frame_ = std::min(static_cast<int>(time_ * prepared_->frameRate()), last);
    show();
}

void VideoPlayer::findTarget() {
    if (auto* renderer = getComponent<SpriteRenderer>()) {
        setTarget(*renderer);
    } else if (auto* image = getComponent<Image>()) {
        setTarget(*image);
    } else if (auto* rawImage = getComponent<RawImage>()) {
        setTarget(*rawImage);
    } else {
        logWarning("video: " + gameObject().path() +
                   " has no target: give it a sprite renderer, image or raw image");
    }
}

void VideoPlayer::show() {
    Component* target = target_.get();
    if (target == nullptr || frame_ == shownFrame_) {
        return;
    }
    const SpritePtr& sprite = prepared_->frame(frame_);
    // The casts below hold because each setTarget() sets target_ and targetKind_ together.
    switch (targetKind_) {
        case TargetKind::None:
            return;
        case TargetKind::SpriteRenderer:
            static_cast<SpriteRenderer*>(target)->sprite = sprite;
            break;
        case TargetKind::Image:
            static_cast<Image*>(target)->setSprite(sprite);
            break;
        case TargetKind::RawImage: {
            auto* rawImage = static_cast<RawImage*>(target);
            const std::shared_ptr<const Texture>& texture = sprite->texture();
            rawImage->setTexture(texture);
            UiRect uv{0.0f, 0.0f, 1.0f, 1.0f};
            if (!sprite->rect.empty()) {
                // Sprite rects count from the top left; raw image coordinates from the
                // bottom left.
                const auto w = static_cast<float>(texture->width());
                const auto h = static_cast<float>(texture->height());
                // A 64-texel-high rect at the top of a 256-texel-high texture has bottom() 64, so
                // v starts at 1 - 64 / 256 = 0.75 and spans 0.25.
                uv = {sprite->rect.x / w, 1.0f - sprite->rect.bottom() / h, sprite->rect.w / w,
                      sprite->rect.h / h};
            }
            rawImage->setUvRect(uv);
            break;
        }
    }
    shownFrame_ = frame_;
}

}  // namespace leap
