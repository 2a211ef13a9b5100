#include "app/game_session.hpp"

#include "analytics/analytics_facade.hpp"
#include "core/pref_store.hpp"
#include "platform/engine/random.hpp"
#include "platform/input/input.hpp"
#include "scenes/game_scenes.hpp"

namespace leap {

GameSession::GameSession(const AppOptions& options)
    : store_(options.dataDir), analytics_(options.dataDir) {
    PrefStore::use(store_);
    useAnalyticsSink(analytics_);
    if (options.seed) {
        Random::seed(*options.seed);
    }
    world_ = std::make_unique<World>();
    world_->system<Input>().setScreenSize(kHeadlessWidth, kHeadlessHeight);
    registerGameScenes(*world_);
    world_->scenes().loadNow(0);
}

GameSession::~GameSession() {
    world_.reset();
    useNoAnalyticsSink();
    PrefStore::useDefault();
}

}  // namespace leap
