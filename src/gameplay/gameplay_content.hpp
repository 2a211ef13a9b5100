#pragma once

#include <vector>

#include "platform/engine/math.hpp"

// The run's tuning sections of the content file. Units are world units (metres) and game
// seconds unless a field says otherwise.
namespace leap {

class ContentSection;

/// "numberOfPlatformsAccToLevelNum": the regular-platform count per Classic level, indexed
/// by the level itself (index 0 is never used); later levels draw their count.
void readPlatformCounts(ContentSection& file, std::vector<int>& out);

/// "powerBar": the turning points of the power bar and its step per 1/60 s of real time, in
/// bar units (the bar runs from -100 to 100; 0 is full power).
struct PowerBarContent {
    float sliderMinValue = 0.0f;
    float sliderMaxValue = 0.0f;
    float sliderSpeed = 0.0f;
};
void readPowerBar(ContentSection& file, PowerBarContent& out);

/// "camera": half the height of the run's view, and the fixed height of the camera.
struct CameraContent {
    float size = 0.0f;
    float height = 0.0f;
};
void readCamera(ContentSection& file, CameraContent& out);

/// "physics": the vertical world gravity in metres per second squared (negative is down).
struct PhysicsContent {
    float gravity = 0.0f;
};
void readPhysics(ContentSection& file, PhysicsContent& out);

/// "layout": x of the initial platform, and the starting gap band and row height of the
/// layout (levels from 15 on use them until a layout of an earlier level replaces them).
struct LayoutContent {
    float initialPlatformX = 0.0f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    float rowHeight = 0.0f;
};
void readLayout(ContentSection& file, LayoutContent& out);

/// "player": where a run's character is placed, and the origin of the distance count.
struct PlayerContent {
    Vec3 position{};
};
void readPlayer(ContentSection& file, PlayerContent& out);

/// "movingPlatform": how far a moving platform's ground rises and sinks from its place, in
/// the platform's own units, and the seconds of one way.
struct MovingPlatformContent {
    float travel = 0.0f;
    float seconds = 0.0f;
};
void readMovingPlatform(ContentSection& file, MovingPlatformContent& out);

}  // namespace leap
