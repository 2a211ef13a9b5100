#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/pose_interpolation.hpp"
#include "platform/engine/time.hpp"
#include "platform/physics/physics_scene.hpp"

namespace leap {
namespace {

using test::PhysicsScene;

constexpr float kSpeed = 4.0f;
constexpr int kFrames = 30;

/// A ball flying right at `kSpeed` and turning, without gravity, at time scale 2, with a
/// picture on a child object above it: where the simulation puts the ball and where the
/// ball and its picture are drawn, frame by frame.
struct Flight {
    std::vector<Vec3> simulated;
    std::vector<Vec3> drawn;
    std::vector<float> drawnRotation;
    /// Where the picture is drawn, less where its turned offset puts it from the ball.
    std::vector<Vec3> drawnPictureMinusArm;
};

Flight fly(RigidbodyInterpolation2D interpolation) {
    PhysicsScene scene;
    GameObject& ball = scene.world.createObject("ball");
    ball.addComponent<CircleCollider2D>();
    auto& body = ball.addComponent<Rigidbody2D>();
    body.setGravityScale(0.0f);
    body.setVelocity({kSpeed, 0.0f});
    body.setAngularVelocity(90.0f);
    body.setInterpolation(interpolation);
    GameObject& picture = scene.world.createObject("picture", &ball.transform());
    picture.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
    scene.world.time().setTimeScale(2.0f);
    Flight flight;
    PoseInterpolation& poses = scene.world.system<PoseInterpolation>();
    for (int i = 0; i < kFrames; ++i) {
        scene.runFrames(1);
        flight.simulated.push_back(ball.transform().position());
        const DrawnPose pose = poses.drawnPose(ball.transform());
        flight.drawn.push_back(pose.position);
        flight.drawnRotation.push_back(pose.rotation);
        const DrawnPose drawnPicture = poses.drawnPose(picture.transform());
        flight.drawnPictureMinusArm.push_back(drawnPicture.position -
                                              Vec3(rotated({0.0f, 0.5f}, pose.rotation)));
    }
    return flight;
}

/// Frame-to-frame steps of a series.
std::vector<float> steps(const std::vector<float>& series) {
    std::vector<float> out;
    for (std::size_t i = 1; i < series.size(); ++i) {
        out.push_back(series[i] - series[i - 1]);
    }
    return out;
}

std::vector<float> xs(const std::vector<Vec3>& points) {
    std::vector<float> out;
    for (const Vec3& p : points) {
        out.push_back(p.x);
    }
    return out;
}

std::vector<float> settled(const std::vector<float>& series) {
    return {series.begin() + 2, series.end()};
}

float spread(const std::vector<float>& values) {
    const auto [low, high] = std::ranges::minmax(values);
    return high - low;
}

TEST(Interpolation, LeavesTheSimulationAsItIsAndDrawsEvenSteps) {
    const Flight plain = fly(RigidbodyInterpolation2D::None);
    const Flight smooth = fly(RigidbodyInterpolation2D::Interpolate);

    EXPECT_EQ(smooth.simulated, plain.simulated) << "bit for bit the same path";
    EXPECT_EQ(plain.drawn, plain.simulated) << "without it, drawn where simulated";

    // A 60 Hz frame at time scale 2 runs one or two 0.02 s steps: the simulated picture
    // jumps by one or two steps' travel, the drawn one by a frame's.
    const float stepTravel = kSpeed * Time::kFixedStepSeconds;
    EXPECT_GT(spread(steps(xs(smooth.simulated))), stepTravel * 0.9f);
    // The first frames come before there are two steps to draw between.
    const std::vector<float> drawnSteps = settled(steps(xs(smooth.drawn)));
    EXPECT_LT(spread(drawnSteps), 1e-4f);
    EXPECT_NEAR(drawnSteps.front(), kSpeed * 2.0f / 60.0f, 2e-3f);
    EXPECT_LT(spread(settled(steps(smooth.drawnRotation))), 1e-3f) << "turns evenly too";
    for (std::size_t i = 0; i < smooth.drawn.size(); ++i) {
        EXPECT_NEAR(smooth.drawnPictureMinusArm[i].x, smooth.drawn[i].x, 1e-4f);
        EXPECT_NEAR(smooth.drawnPictureMinusArm[i].y, smooth.drawn[i].y, 1e-4f);
    }
    // One step behind the simulation, never ahead of it.
    for (std::size_t i = 0; i < smooth.drawn.size(); ++i) {
        EXPECT_LE(smooth.drawn[i].x, smooth.simulated[i].x + 1e-5f);
        EXPECT_GE(smooth.drawn[i].x, smooth.simulated[i].x - stepTravel - 1e-4f);
    }
}

TEST(Interpolation, ABodyOutOfTheSimulationIsDrawnWhereItIs) {
    PhysicsScene scene;
    GameObject& ball = scene.world.createObject("ball");
    ball.addComponent<CircleCollider2D>();
    auto& body = ball.addComponent<Rigidbody2D>();
    body.setVelocity({kSpeed, 0.0f});
    body.setInterpolation(RigidbodyInterpolation2D::Interpolate);
    scene.world.time().setTimeScale(2.0f);
    scene.runFrames(7);
    PoseInterpolation& poses = scene.world.system<PoseInterpolation>();
    ASSERT_NE(poses.drawnPose(ball.transform()).position, ball.transform().position());

    body.setEnabled(false);
    EXPECT_EQ(poses.drawnPose(ball.transform()).position, ball.transform().position());
    body.setEnabled(true);
    scene.runFrames(7);
    body.setSimulated(false);
    scene.runFrames(1);
    EXPECT_EQ(poses.drawnPose(ball.transform()).position, ball.transform().position())
        << "a body standing still out of the simulation is not drawn behind itself";
    body.setSimulated(true);
    scene.runFrames(7);
    body.setInterpolation(RigidbodyInterpolation2D::None);
    EXPECT_EQ(poses.drawnPose(ball.transform()).position, ball.transform().position());
}

}  // namespace
}  // namespace leap
