#pragma once

#include "core/services.hpp"
#include "platform/app/application.hpp"
#include "platform/engine/world.hpp"

namespace leap::test {

/// Gives a test's empty world the services and the application they rest on, in the
/// game's order, for tests that need no scene; returns the services.
inline Services& addServices(World& world) {
    world.addSystem<Application>();
    return world.addSystem<Services>();
}

}  // namespace leap::test
