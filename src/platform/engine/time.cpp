/*
 * Stores the scale that the next world step applies to game time, refusing negative values.
 */
#include "platform/engine/time.hpp"

#include "platform/engine/log.hpp"

namespace leap {

void Time::setTimeScale(float scale) {
    if (scale < 0.0f) {
        logWarning("engine: the time scale cannot be negative; ignored");
        return;
    }
    state_.timeScale = scale;
}

}  // namespace leap
