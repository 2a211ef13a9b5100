/*
 * Drives a video player through world steps of fixed length and checks which clip frame its sprite
 * renderer or UI image shows. A clip has to be prepared during a step before it plays, so most
 * tests spend one step on that and count playing time from the next. The rest covers stopping,
 * hiding, time scale, swapped and unplayable clips, and building a clip from an art set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/art_set.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/video/video_player.hpp"
#include "support/source_dir.hpp"

namespace leap {
namespace {

// A sixteenth of a second is exact in binary, so sums of steps carry no rounding error and frame
// changes fall exactly on a step.
constexpr float kFrame = 1.0f / 16.0f;

// Each call makes new sprites, so comparing pointers tells apart both the frames of one clip and
// the frames of two clips.
std::vector<SpritePtr> frameSprites(int count) {
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(
            std::make_shared<Sprite>("menu_bg_" + std::to_string(i), Texture::dummy(4, 4)));
    }
    return sprites;
}

class VideoPlayerTest : public ::testing::Test {
protected:
    // Built like a scene: the fields are set before the components wake.
    VideoPlayerTest() {
        world.beginConstruction();
        GameObject& backdrop = world.createObject("VideoBG");
        renderer = &backdrop.addComponent<SpriteRenderer>();
        player = &backdrop.addComponent<VideoPlayer>();
        // Left on, the player would start by itself, as in the tests that never call play(). Here
        // each test chooses the step on which playing begins.
        player->playOnAwake = false;
        player->clip = clip;
        world.endConstruction();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.step(kFrame);
        }
    }
    const SpritePtr& shown() const { return renderer->sprite; }

    // Four frames at 8 per second: each lasts two test frames, the clip half a second.
    std::shared_ptr<const VideoClip> clip =
        std::make_shared<VideoClip>("menu_bg", frameSprites(4), 8.0f);
    World world;
    SpriteRenderer* renderer = nullptr;
    VideoPlayer* player = nullptr;
};

TEST_F(VideoPlayerTest, PlaysOnlyOncePreparedThenAdvancesAtItsRateAndLoops) {
    frames(1);
    player->play();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    frames(1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(shown(), clip->frame(0));

    // The preparing step showed frame 0 at time 0. After n more steps the frame is n / 2 rounded
    // down, modulo 4: step 7 gives 3, step 8 wraps to 0 and step 10 gives 1, at 10/16 - 0.5 =
    // 0.125 seconds.
    const int expected[] = {0, 1, 1, 2, 2, 3, 3, 0, 0, 1};
    for (const int frameIndex : expected) {
        frames(1);
        EXPECT_EQ(player->frame(), frameIndex);
        EXPECT_EQ(shown(), clip->frame(frameIndex));
    }
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 10 * kFrame - clip->length());
}

TEST_F(VideoPlayerTest, WithoutLoopingStopsOnTheLastFrame) {
    player->isLooping = false;
    player->play();
    // One step prepares the clip and eight play its whole half second, which is where a looping
    // player would return to frame 0.
    frames(1 + 8);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 3);
    EXPECT_EQ(shown(), clip->frame(3));
    frames(4);
    EXPECT_EQ(shown(), clip->frame(3));
}

TEST_F(VideoPlayerTest, StopGoesBackToTheStartAndKeepsThePreparation) {
    player->play();
    // Five playing steps reach frame 2, so the rewind is visible. Stopping puts frame 0 on the
    // renderer at once, and the next play() needs no preparing step.
    frames(1 + 5);
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(shown(), clip->frame(0));
    player->play();
    EXPECT_TRUE(player->isPlaying());
    frames(2);
    EXPECT_EQ(player->frame(), 1);
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsWhenShownAndHidingStops) {
    GameObject& other = world.createObject("Other");
    // Hidden before the player is added, so the clip is in place by the time the object is first
    // shown. Steps taken while hidden prepare nothing.
    other.setActive(false);
    other.addComponent<SpriteRenderer>();
    auto& awake = other.addComponent<VideoPlayer>();
    awake.clip = clip;
    frames(1);
    EXPECT_FALSE(awake.isPrepared());

    other.setActive(true);
    frames(1);
    EXPECT_TRUE(awake.isPlaying());
    other.setActive(false);
    EXPECT_FALSE(awake.isPlaying());
}

TEST_F(VideoPlayerTest, FollowsRealTimeUnlessToldToFollowGameTime) {
    for (const bool ignoreTimeScale : {true, false}) {
        SCOPED_TRACE(ignoreTimeScale);
        player->ignoreTimeScale = ignoreTimeScale;
        // The previous pass left the scale at 0, so it is restored before playing again. With the
        // clock then stopped, four steps of real time are 0.25 seconds and reach frame 2. In game
        // time only the one step before the stop can count, and 1/16 second is still frame 0.
        world.time().setTimeScale(1.0f);
        player->stop();
        player->play();
        frames(1);
        world.time().setTimeScale(0.0f);
        frames(4);
        EXPECT_EQ(player->frame(), ignoreTimeScale ? 2 : 0);
    }
}

TEST_F(VideoPlayerTest, ASwappedClipIsPreparedBeforeItPlays) {
    player->play();
    frames(3);
    auto other = std::make_shared<VideoClip>("other", frameSprites(2), 4.0f);
    player->clip = other;
    // Playing ends as soon as the clip is replaced, with no step in between. The next step
    // prepares the new clip and resumes from frame 0 without another play(), although the old clip
    // had reached frame 1.
    EXPECT_FALSE(player->isPlaying());
    frames(1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(shown(), other->frame(0));
}

TEST_F(VideoPlayerTest, UnplayableClipsAreLoggedAndNeverPlay) {
    // In turn: no clip, no frames, a rate of zero, and a frame without a sprite.
    const std::shared_ptr<const VideoClip> cases[] = {
        nullptr,
        std::make_shared<VideoClip>("empty", std::vector<SpritePtr>{}, 8.0f),
        std::make_shared<VideoClip>("still", frameSprites(2), 0.0f),
        std::make_shared<VideoClip>("holes", std::vector<SpritePtr>{nullptr}, 8.0f),
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad ? bad->name() : "no clip");
        // A new capture for each case, so a warning from an earlier one cannot satisfy the check.
        LogCapture log;
        player->clip = bad;
        player->play();
        frames(2);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(player->isPrepared());
        EXPECT_TRUE(log.contains("video: ", LogLevel::Warning));
    }
}

TEST(VideoPlayerTargets, FramesGoToAUiImageOrRawImageOnTheSameObject) {
    const auto clip = std::make_shared<VideoClip>("menu_bg", frameSprites(2), 8.0f);
    World world;
    GameObject& withImage = world.createObject("Image");
    auto& image = withImage.addComponent<Image>();
    auto& first = withImage.addComponent<VideoPlayer>();
    first.clip = clip;
    GameObject& withRaw = world.createObject("Raw");
    auto& raw = withRaw.addComponent<RawImage>();
    auto& second = withRaw.addComponent<VideoPlayer>();
    second.clip = clip;

    // Both players start by themselves: the first step prepares, and the next two add 2/16 second,
    // which is frame 1 at 8 per second.
    world.step(kFrame);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(image.sprite(), clip->frame(1));
    EXPECT_EQ(raw.texture(), clip->frame(1)->texture());
    EXPECT_FLOAT_EQ(raw.uvRect().width, 1.0f);
}

TEST(VideoClip, FromArtSetTakesTheNumberedFramesInOrder) {
    const ArtSet art = ArtSet::load(test::sourceDir() / "assets" / "art");
    ASSERT_TRUE(art.ok()) << art.error();
    const VideoClip backdrop = VideoClip::fromArtSet(art, "menu_bg", 8.0f);
    // Stops the test on a wrong count, since the loop below reads frames 0 to 3.
    ASSERT_EQ(backdrop.frameCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(backdrop.frame(i), art.find("menu_bg_" + std::to_string(i)));
    }
    EXPECT_TRUE(backdrop.isPlayable());
    EXPECT_DOUBLE_EQ(backdrop.length(), 0.5);

    LogCapture log;
    // An unknown name gives an empty clip and a warning, not a failure, so callers have to check
    // the clip before relying on its frames.
    EXPECT_EQ(VideoClip::fromArtSet(art, "no_such_picture", 8.0f).frameCount(), 0);
    EXPECT_TRUE(log.contains("video: ", LogLevel::Warning));
}

}  // namespace
}  // namespace leap
