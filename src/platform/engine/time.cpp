/*
 * Reads the clock values that World::step writes into the current world's TimeState, so a world
 * must be running for all but the fixed step length.
 */
#include "platform/engine/time.hpp"

#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace leap {

namespace {

TimeState& state() {
    return World::current().timeState();
}

}  // namespace

float Time::timeScale() {
    return state().timeScale;
}

void Time::setTimeScale(float scale) {
    if (scale < 0.0f) {
        logWarning("engine: the time scale cannot be negative; ignored");
        return;
    }
    // The current deltaTime stays as it is; the next World::step multiplies by the new scale.
    state().timeScale = scale;
}

float Time::deltaTime() {
    return state().inFixedStep ? kFixedStepSeconds : state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return kFixedStepSeconds;
}
double Time::time() {
    return state().time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
std::uint64_t Time::frameCount() {
    return state().frameCount;
}

}  // namespace leap
