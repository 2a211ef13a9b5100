#pragma once

#include <string>

#include "platform/engine/pose_interpolation.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/contact_recorder.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace leap::test {

inline constexpr float kFrame = 1.0f / 60.0f;

/// A world with helpers to build bodies the way a level template would.
class PhysicsScene {
public:
    World world;
    Physics2D& physics = world.addSystem<Physics2D>();
    PoseInterpolation& poses = world.addSystem<PoseInterpolation>();

    /// A static box (no rigidbody) centred at `at`.
    GameObject& ground(const std::string& name, Vec2 at, Vec2 size) {
        GameObject& object = world.createObject(name);
        object.transform().setPosition(at);
        object.addComponent<BoxCollider2D>().setSize(size);
        return object;
    }
    /// A dynamic unit box of 0.7 kg centred at `at`.
    GameObject& crate(const std::string& name, Vec2 at) {
        GameObject& object = world.createObject(name);
        object.transform().setPosition(at);
        object.addComponent<BoxCollider2D>();
        object.addComponent<Rigidbody2D>().setMass(0.7f);
        return object;
    }
    /// Runs frames until `done` holds or `maxFrames` pass; true when it held.
    template <class Done>
    bool runUntil(Done done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            world.step(kFrame);
            if (done()) {
                return true;
            }
        }
        return false;
    }
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.step(kFrame);
        }
    }
    std::uint64_t fixedSteps() const { return world.timeState().fixedStepCount; }
};

}  // namespace leap::test
