#pragma once

#include "app/autoplay_bot.hpp"
#include "bench_session.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/scene_handler.hpp"

namespace leap::bench {

/// A headless Infinite run played by the bot, in a throwaway data folder.
class InfiniteBench final {
public:
    InfiniteBench() : run_(options()), bot_(AutoplayBot::infiniteRun(run_.session())) {}

    /// Lets the bot play until the run is `distance` units along; false if it ended first.
    bool reach(int distance) {
        while (controller().distanceCovered < distance) {
            if (!bot_.beforeFrame()) {
                return false;
            }
            run_.step();
        }
        return true;
    }
    /// The bot's look and plan before a frame; false once the run has ended.
    bool botActs() { return bot_.beforeFrame(); }
    /// Stops playing: the character stands where it is once it lands.
    void letGo() {
        bot_.releaseControls();
        run_.steps(120);
    }
    void step() { run_.step(); }
    SceneHandler& controller() { return *run_.world().findObjectOfType<SceneHandler>(); }
    /// The newest platform of the row; it changes in a frame that recycles one.
    const GameObject* newestPlatform() {
        return controller().platformSpawner->previousPlatform.get();
    }

private:
    static AppOptions options() {
        AppOptions options;
        options.seed = 1;
        options.autoplay = true;
        options.infinite = true;
        return options;
    }

    BenchSession run_;
    AutoplayBot bot_;
};

}  // namespace leap::bench
