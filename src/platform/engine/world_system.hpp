#pragma once

namespace leap {

class World;

/// A subsystem that hooks into the frame loop (physics, input, rendering, audio). Whoever
/// assembles a world adds each kind once (`World::addSystem`), in the order the hooks
/// below are to run; the world destroys them after all its objects, newest first.
class WorldSystem {
public:
    explicit WorldSystem(World& world) : world_(world) {}
    virtual ~WorldSystem() = default;
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

    /// At the start of a frame, before any component hook (input is gathered here).
    virtual void beginFrame() {}
    /// One physics step of `seconds` game time, after every `fixedUpdate`; contact hooks
    /// are delivered from here.
    virtual void physicsStep(float /*seconds*/) {}
    /// After `lateUpdate`: draw the frame.
    virtual void render() {}
    /// After end-of-frame routines and before deferred destruction.
    virtual void endFrame() {}

    World& world() const { return world_; }

private:
    World& world_;
};

}  // namespace leap
