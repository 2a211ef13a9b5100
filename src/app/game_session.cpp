#include "app/game_session.hpp"

#include <utility>

#include "core/services.hpp"
#include "platform/engine/random.hpp"
#include "platform/input/input.hpp"
#include "platform/services/house_ad_network.hpp"
#include "platform/services/json_lines_analytics_sink.hpp"
#include "scenes/ads_layer.hpp"
#include "scenes/content.hpp"
#include "scenes/game_purchase_store.hpp"
#include "scenes/game_scenes.hpp"
#include "scenes/main_scene.hpp"

namespace leap {

GameSession::GameSession(const AppOptions& options, const std::function<void(World&)>& prepare,
                         std::shared_ptr<const Clock> clock)
    : store_(std::make_shared<SqliteStore>(options.dataDir)) {
    if (options.seed) {
        Random::seed(*options.seed);
    }
    world_ = std::make_unique<World>();
    Services& services = world_->system<Services>();
    services.useClock(std::move(clock));
    services.useStore(store_);
    services.useAnalytics(
        std::make_shared<JsonLinesAnalyticsSink>(services.sharedClock(), options.dataDir));
    services.usePurchaseStore(makeGamePurchaseStore());
    services.useAdNetwork(std::make_shared<HouseAdNetwork>(options.adNetwork));
    world_->system<Input>().setScreenSize(kHeadlessWidth, kHeadlessHeight);
    if (prepare) {
        prepare(*world_);
    }
    registerGameScenes(*world_);
    // A run asked for on the command line skips the splash, and with it the ads, and starts
    // on the main scene.
    if (!options.startsRun()) {
        buildAdsLayer(*world_, gameContent());
    }
    world_->scenes().loadNow(options.startsRun() ? 1 : 0);
    if (options.startsRun()) {
        // The level holder reads the saved level in the scene's first frame; the level asked
        // for replaces it after that.
        world_->step(kHeadlessFrameSeconds);
        if (options.infinite) {
            startInfiniteRun(options.environment.value_or(0));
        } else {
            startClassicLevel(*options.level, options.environment.value_or(0));
        }
    }
}

}  // namespace leap
