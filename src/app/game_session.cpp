#include "app/game_session.hpp"

#include <chrono>
#include <cmath>
#include <utility>

#include "core/services.hpp"
#include "platform/engine/log.hpp"
#include "platform/input/input.hpp"
#include "platform/services/house_ad_network.hpp"
#include "platform/services/http_cloud_client.hpp"
#include "platform/services/json_lines_analytics_sink.hpp"
#include "scenes/ads_layer.hpp"
#include "scenes/cloud_managers.hpp"
#include "scenes/content.hpp"
#include "scenes/game_purchase_store.hpp"
#include "scenes/game_scenes.hpp"
#include "scenes/game_systems.hpp"
#include "scenes/main_scene.hpp"

namespace leap {

GameSession::GameSession(const AppOptions& options, const std::function<void(World&)>& prepare,
                         std::shared_ptr<const Clock> clock)
    : store_(std::make_shared<SqliteStore>(options.dataDir)) {
    world_ = std::make_unique<World>();
    addGameSystems(*world_);
    if (options.seed) {
        world_->random().seed(*options.seed);
    }
    Services& services = world_->system<Services>();
    services.useClock(std::move(clock));
    services.useStore(store_);
    services.useAnalytics(
        std::make_shared<JsonLinesAnalyticsSink>(services.sharedClock(), options.dataDir));
    services.usePurchaseStore(makeGamePurchaseStore(
        std::make_shared<PurchaseLedger>(options.dataDir / kPurchaseLedgerFile),
        options.purchaseStore));
    services.useAdNetwork(std::make_shared<HouseAdNetwork>(options.adNetwork));
    if (options.cloud != AppOptions::Cloud::Offline) {
        const CloudContent& cloud = gameContent().cloud;
        CloudServiceSettings settings;
        settings.address = options.cloud == AppOptions::Cloud::Address ? options.cloudAddress
                                                                       : cloud.serviceAddress;
        settings.timeout = std::chrono::milliseconds(
            std::lround(static_cast<double>(cloud.requestTimeoutSeconds) * 1000.0));
        settings.workers = cloud.requestWorkers;
        wordsMissingCloud_ = options.cloud == AppOptions::Cloud::FromContent;
        if (wordsMissingCloud_) {
            // A player who never asked for the cloud hears once that it is not there, not at
            // every request; `--verbose` still shows each one.
            wordMissingService(
                {{"cloud: cannot reach ", "cloud: no answer from "},
                 {"SignIn not successful."},
                 "cloud: no service answers at " + settings.address +
                     "; playing without the cloud (--offline skips it, --verbose tells more)"});
        }
        services.useCloudClient(std::make_shared<HttpCloudClient>(settings, options.dataDir));
    }
    world_->system<Input>().setScreenSize(kHeadlessWidth, kHeadlessHeight);
    if (prepare) {
        prepare(*world_);
    }
    registerGameScenes(*world_);
    // A run asked for on the command line skips the splash, and with it the ads, and starts
    // on the main scene; the cloud manager the splash would have made comes along.
    if (options.startsRun()) {
        buildCloudManagers(*world_);
    } else {
        buildAdsLayer(*world_, gameContent());
    }
    world_->scenes().loadNow(options.startsRun() ? 1 : 0);
    if (options.startsRun()) {
        // The level holder reads the saved level in the scene's first frame; the level asked
        // for replaces it after that.
        world_->step(kHeadlessFrameSeconds);
        if (options.infinite) {
            startInfiniteRun(*world_, options.environment.value_or(0));
        } else {
            startClassicLevel(*world_, *options.level, options.environment.value_or(0));
        }
    }
}

void GameSession::stepHeadless() {
    world_->step(kHeadlessFrameSeconds);
    if (cloudGivenUp_) {
        return;
    }
    // Longer than a request takes to fail, so only a service that stalls its requests is given
    // up on, once for the session: waiting a minute a frame would stall the run instead.
    constexpr std::chrono::seconds kAnswerLimit{60};
    if (!world_->system<Services>().cloudClient().waitUntilAnswered(kAnswerLimit)) {
        cloudGivenUp_ = true;
        logWarning(
            "cloud: requests are still unanswered after a minute; frames go on without "
            "waiting for them");
    }
}

GameSession::~GameSession() {
    world_.reset();
    if (wordsMissingCloud_) {
        wordMissingService({});
    }
    // Whatever the session wrote is committed before the game goes; a refusal is logged by
    // the store.
    store_->waitForDurability();
}

}  // namespace leap
