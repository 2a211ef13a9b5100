/*
 * Reads the run's tuning values from a content file into plain structs, one function per section.
 * Each reader names its keys and passes the accepted range along with the field to fill, so the
 * limits the run relies on are kept here. The readers share no state and can be called in any
 * order.
 */
#include "gameplay/gameplay_content.hpp"

#include "core/content_section.hpp"

namespace leap {
namespace {

constexpr std::size_t kMaxLevelsListed = 1000;
constexpr int kMaxPlatformsPerLevel = 50;
constexpr float kMaxPlayerOffset = 1000.0f;

}  // namespace

void readPlatformCounts(ContentSection& file, std::vector<int>& out) {
    file.wholeNumbers("numberOfPlatformsAccToLevelNum", out, 0, kMaxPlatformsPerLevel,
                      kMaxLevelsListed);
}

void readPowerBar(ContentSection& file, PowerBarContent& out) {
    // The two ranges lie on opposite sides of zero, so the bar's swing crosses the centre, where
    // jump power is full.
    file.section("powerBar", [&out](ContentSection& bar) {
        bar.number("sliderMinValue", out.sliderMinValue, -100.0f, -1.0f);
        bar.number("sliderMaxValue", out.sliderMaxValue, 1.0f, 100.0f);
        bar.number("sliderSpeed", out.sliderSpeed, 0.1f, 50.0f);
    });
}

void readCamera(ContentSection& file, CameraContent& out) {
    file.section("camera", [&out](ContentSection& camera) {
        camera.number("size", out.size, 1.0f, 50.0f);
        camera.number("height", out.height, -50.0f, 50.0f);
    });
}

void readPhysics(ContentSection& file, PhysicsContent& out) {
    file.section("physics", [&out](ContentSection& physics) {
        // The upper bound is below zero, so the range admits only downward gravity.
        physics.number("gravity", out.gravity, -200.0f, -0.5f);
    });
}

void readLayout(ContentSection& file, LayoutContent& out) {
    file.section("layout", [&out](ContentSection& layout) {
        layout.number("initialPlatformX", out.initialPlatformX, -1000.0f, 1000.0f);
        layout.number("minDistance", out.minDistance, 0.5f, 20.0f);
        layout.number("maxDistance", out.maxDistance, 0.5f, 20.0f);
        layout.number("rowHeight", out.rowHeight, -50.0f, 50.0f);
    });
}

void readPlayer(ContentSection& file, PlayerContent& out) {
    file.section("player", [&out](ContentSection& player) {
        player.point("position", out.position, kMaxPlayerOffset);
    });
}

void readMovingPlatform(ContentSection& file, MovingPlatformContent& out) {
    file.section("movingPlatform", [&out](ContentSection& moving) {
        // A travel of 0 is within range and means a platform that stays in place, while the time
        // for one way has a lower bound above zero.
        moving.number("travel", out.travel, 0.0f, 5.0f);
        moving.number("seconds", out.seconds, 0.1f, 60.0f);
    });
}

}  // namespace leap
