#include "app/game_session.hpp"

#include "analytics/analytics_facade.hpp"
#include "core/pref_store.hpp"
#include "platform/engine/random.hpp"
#include "platform/input/input.hpp"
#include "scenes/game_scenes.hpp"
#include "scenes/main_scene.hpp"

namespace leap {

GameSession::GameSession(const AppOptions& options, const std::function<void(World&)>& prepare)
    : store_(options.dataDir), analytics_(options.dataDir) {
    PrefStore::use(store_);
    useAnalyticsSink(analytics_);
    if (options.seed) {
        Random::seed(*options.seed);
    }
    world_ = std::make_unique<World>();
    world_->system<Input>().setScreenSize(kHeadlessWidth, kHeadlessHeight);
    if (prepare) {
        prepare(*world_);
    }
    registerGameScenes(*world_);
    // A level asked for on the command line skips the splash and starts on the main scene.
    world_->scenes().loadNow(options.level ? 1 : 0);
    if (options.level) {
        // The level holder reads the saved level in the scene's first frame; the level asked
        // for replaces it after that.
        world_->step(kHeadlessFrameSeconds);
        startClassicLevel(*options.level, options.environment.value_or(0));
    }
}

GameSession::~GameSession() {
    world_.reset();
    useNoAnalyticsSink();
    PrefStore::useDefault();
}

}  // namespace leap
