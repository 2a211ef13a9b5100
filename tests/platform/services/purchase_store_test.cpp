/*
 * Tests the simulated store and the ledger file that records its purchases. A purchase goes from
 * InitiatePurchase() through the player's answer and a processing time to a result taken with
 * nextResult(), and it stays pending in the ledger until ConfirmPendingPurchase() acknowledges it.
 * Time moves only when a test calls update(), so the tests don't sleep. A relaunch is played by a
 * second store with a new ledger object on the same file, which shows what was really written. The
 * remaining tests cover damaged or unwritable ledger files and the parsing of the store option.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "platform/engine/log.hpp"
#include "platform/services/purchase_ledger.hpp"
#include "platform/services/simulated_purchase_store.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

const StoreProduct kCoins{"coins", ProductType::Consumable, "Bag of coins", "$0.99", false};
const StoreProduct kNoAds{"noads", ProductType::NonConsumable, "No more ads", "$2.99", false};

/// A store of `settings` on `ledger` selling the coins and the ad removal, started at real
/// time 0 and stepped by hand.
class StoreTest : public ::testing::Test {
protected:
    // Products are added before the start. The store learns the time through update(), which is
    // called on both sides of initialize(); with 0 start-up seconds the store is ready on return,
    // while a start-up time of nullopt leaves it unavailable.
    std::unique_ptr<SimulatedPurchaseStore> open(PurchaseStoreSettings settings = {0.0f, 1.0f}) {
        auto store = std::make_unique<SimulatedPurchaseStore>(settings, ledger);
        store->addProduct(kCoins);
        store->addProduct(kNoAds);
        store->update(now);
        store->initialize();
        store->update(now);
        return store;
    }
    /// Confirms a purchase of `id` and waits out its processing.
    PurchaseResult buy(SimulatedPurchaseStore& store, const std::string& id) {
        store.InitiatePurchase(id);
        // A failed check here doesn't stop the helper, so a test that uses it may report several
        // failures for one cause.
        EXPECT_NE(store.awaitingConfirmation(), nullptr);
        store.answerConfirmation(true);
        EXPECT_TRUE(store.isPurchasing());
        // One second matches the default purchase time of open(). A store opened with a longer one
        // would have no result yet.
        now += 1.0;
        store.update(now);
        std::optional<PurchaseResult> result = store.nextResult();
        EXPECT_TRUE(result.has_value());
        // Falls back to an empty result so the caller can go on after the failed check instead of
        // reading an empty optional.
        return result.value_or(PurchaseResult{});
    }

    // Has to stay above the ledger: members are initialised in the order they are declared, and
    // the ledger's path comes from this directory.
    test::TempDir dir;
    std::shared_ptr<PurchaseLedger> ledger =
        std::make_shared<PurchaseLedger>(dir.path() / "purchases.json");
    // The time in seconds handed to update(). Tests move it forward and don't turn it back.
    double now = 0.0;
};

TEST_F(StoreTest, AConfirmedPurchaseCompletesAfterItsTimeAndStaysPendingUntilAcknowledged) {
    auto store = open();
    store->InitiatePurchase("coins");
    const StoreProduct* asked = store->awaitingConfirmation();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->title, "Bag of coins");
    EXPECT_EQ(asked->price, "$0.99");
    // Nothing is reported while the player is still being asked.
    EXPECT_FALSE(store->nextResult());
    store->answerConfirmation(true);
    EXPECT_EQ(store->awaitingConfirmation(), nullptr);
    // Half a second is less than the purchase time of 1 s. The member itself stays at 0, so the
    // next step lands at exactly 1 s.
    store->update(now + 0.5);
    EXPECT_FALSE(store->nextResult()) << "a purchase takes its time";
    now += 1.0;
    store->update(now);
    const std::optional<PurchaseResult> result = store->nextResult();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->completed());
    EXPECT_EQ(result->productId, "coins");
    EXPECT_FALSE(result->transactionId.empty());
    EXPECT_FALSE(result->redelivered);
    EXPECT_FALSE(store->isPurchasing());

    // Unacknowledged, it comes again from a store started on the same record.
    auto relaunched = std::make_unique<SimulatedPurchaseStore>(
        PurchaseStoreSettings{0.0f, 1.0f},
        std::make_shared<PurchaseLedger>(dir.path() / "purchases.json"));
    relaunched->addProduct(kCoins);
    relaunched->initialize();
    // The unacknowledged purchase is handed out by the update that follows initialize(), with no
    // new request from the player.
    relaunched->update(now);
    const std::optional<PurchaseResult> again = relaunched->nextResult();
    ASSERT_TRUE(again);
    // The transaction keeps its identifier across launches, which lets a receiver recognise a
    // purchase it has already granted.
    EXPECT_EQ(again->transactionId, result->transactionId);
    EXPECT_TRUE(again->redelivered);
    EXPECT_FALSE(relaunched->nextResult()) << "once per launch";
    ASSERT_TRUE(relaunched->ConfirmPendingPurchase(again->transactionId));

    // Reads the file anew, because the acknowledgement must have reached the disk and not just the
    // relaunched store's memory.
    PurchaseLedger reread(dir.path() / "purchases.json");
    EXPECT_TRUE(reread.pending().empty());
}

TEST_F(StoreTest, APermanentProductKeepsItsReceiptAndCannotBeBoughtTwice) {
    auto store = open();
    const PurchaseResult bought = buy(*store, "noads");
    ASSERT_TRUE(bought.completed());
    // Acknowledging takes the purchase off the pending list but keeps the receipt, as the
    // following checks and the relaunch show.
    ASSERT_TRUE(store->ConfirmPendingPurchase(bought.transactionId));
    EXPECT_TRUE(store->withID("noads")->hasReceipt);
    store->InitiatePurchase("noads");
    // The refusal is there at once, without a confirmation or a further update().
    const std::optional<PurchaseResult> twice = store->nextResult();
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->failure, PurchaseFailureReason::DuplicateTransaction);

    auto relaunched = std::make_unique<SimulatedPurchaseStore>(
        PurchaseStoreSettings{0.0f, 1.0f},
        std::make_shared<PurchaseLedger>(dir.path() / "purchases.json"));
    relaunched->addProduct(kNoAds);
    relaunched->initialize();
    relaunched->update(now);
    // The product was added without a receipt, so this one can only come from the ledger file.
    EXPECT_TRUE(relaunched->withID("noads")->hasReceipt);
    EXPECT_FALSE(relaunched->nextResult()) << "an acknowledged purchase is not delivered again";
}

// One way for a purchase to fail. The steps "buy" and "cancel" answer the confirmation, "busy"
// first leaves a purchase of coins unanswered, and an empty text answers nothing.
struct RefusalCase {
    const char* name;
    PurchaseStoreSettings settings;
    /// What the player does: buy, cancel, or nothing (the purchase is not confirmed).
    const char* steps;
    std::string productId;
    PurchaseFailureReason reason;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the parameter through WithParamInterface because StoreTest is already a GoogleTest
// fixture; TestWithParam would bring in the Test base a second time.
class StoreRefusal : public StoreTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StoreRefusal, EndsWithItsReasonAndNothingRecorded) {
    const RefusalCase& c = GetParam();
    auto store = open(c.settings);
    if (std::string(c.steps) == "busy") {
        // This purchase stays unconfirmed, so the request below meets one that is still open.
        store->InitiatePurchase("coins");
    }
    store->InitiatePurchase(c.productId);
    if (std::string(c.steps) == "buy" || std::string(c.steps) == "cancel") {
        store->answerConfirmation(std::string(c.steps) == "buy");
    }
    // Two seconds exceed the 1 s purchase time that the cases use, so the Fail and Cancel outcomes
    // have come through as well.
    now += 2.0;
    store->update(now);
    // In the "busy" case this is the refusal of the second request, since the first one still
    // awaits its answer.
    const std::optional<PurchaseResult> result = store->nextResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->failure, c.reason);
    // An rfind() that may start only at position 0 is a prefix test.
    EXPECT_EQ(result->message.rfind("store: ", 0), 0u) << result->message;
    // A failed purchase left pending would be delivered as a completed one at the next launch.
    EXPECT_TRUE(ledger->pending().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreRefusal,
    ::testing::Values(
        RefusalCase{
            "PlayerCancels", {0.0f, 1.0f}, "cancel", "coins", PurchaseFailureReason::UserCancelled},
        RefusalCase{"PaymentFails",
                    {0.0f, 1.0f, PurchaseOutcome::Fail},
                    "buy",
                    "coins",
                    PurchaseFailureReason::PaymentDeclined},
        RefusalCase{"StoreCancels",
                    {0.0f, 1.0f, PurchaseOutcome::Cancel},
                    "buy",
                    "coins",
                    PurchaseFailureReason::UserCancelled},
        RefusalCase{"NotStarted",
                    {std::nullopt, 1.0f},
                    "",
                    "coins",
                    PurchaseFailureReason::PurchasingUnavailable},
        RefusalCase{
            "UnknownProduct", {0.0f, 1.0f}, "", "gems", PurchaseFailureReason::ProductUnavailable},
        RefusalCase{"AnotherUnderWay",
                    {0.0f, 1.0f},
                    "busy",
                    "noads",
                    PurchaseFailureReason::ExistingPurchasePending}),
    [](const ::testing::TestParamInfo<RefusalCase>& c) { return std::string(c.param.name); });

TEST(PurchaseLedger, ADamagedRecordIsMovedAsideAndStartsEmpty) {
    test::TempDir dir;
    const auto file = dir.path() / "purchases.json";
    // The temporary stream closes at the end of the statement, so the broken text is in the file
    // before the ledger opens it.
    std::ofstream(file) << "{ not a record";
    LogCapture log;
    PurchaseLedger ledger(file);
    EXPECT_TRUE(ledger.pending().empty());
    EXPECT_TRUE(log.contains("store: "));
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        // Matches by prefix, as the rest of the name is up to the ledger.
        movedAside =
            movedAside || entry.path().filename().string().starts_with("purchases.json.corrupt-");
    }
    EXPECT_TRUE(movedAside);
    // The ledger has to be usable right after the damage; the next line reads the new file through
    // a separate object.
    EXPECT_TRUE(ledger.recordPurchase({ledger.newTransactionId(), "coins"}, false));
    EXPECT_EQ(PurchaseLedger(file).pending().size(), 1u);
}

TEST(PurchaseLedger, TransactionIdentifiersNeverRepeatEvenAfterTheRecordIsLost) {
    test::TempDir dir;
    PurchaseLedger first(dir.path() / "a.json");
    const std::string earlier = first.newTransactionId();
    // Uses another file, so the two ledgers share no record. A counter kept in the file would
    // start over here and repeat the earlier identifier.
    PurchaseLedger fresh(dir.path() / "b.json");
    EXPECT_NE(fresh.newTransactionId(), earlier);
    EXPECT_NE(first.newTransactionId(), earlier);
}

TEST(PurchaseLedger, ARecordThatCannotBeWrittenRecordsNothing) {
    test::TempDir dir;
    // A file where its folder should be: no one can write there, not even root.
    std::ofstream(dir.path() / "taken") << "a file";
    PurchaseLedger ledger(dir.path() / "taken" / "purchases.json");
    LogCapture log;
    // When the write fails, memory must not run ahead of the file: the purchase is neither pending
    // nor has it left a receipt.
    EXPECT_FALSE(ledger.recordPurchase({ledger.newTransactionId(), "coins"}, true));
    EXPECT_TRUE(ledger.pending().empty());
    EXPECT_FALSE(ledger.hasReceipt("coins"));
    EXPECT_TRUE(log.contains("store: cannot write"));
}

// The expected error is the whole message, and an empty one means that the option is accepted.
struct StoreOptionCase {
    const char* name;
    const char* option;
    const char* error;
};

void PrintTo(const StoreOptionCase& c, std::ostream* out) {
    *out << c.name;
}

class StoreOption : public ::testing::TestWithParam<StoreOptionCase> {};

TEST_P(StoreOption, IsTakenOrSaysWhatIsWrong) {
    PurchaseStoreSettings settings;
    EXPECT_EQ(applyStoreOption(GetParam().option, settings), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoreOption,
    ::testing::Values(StoreOptionCase{"Modes", "never-ready,fail", ""},
                      StoreOptionCase{"Times", "init=2,latency=0.5,cancel", ""},
                      StoreOptionCase{"Empty", "", "--store needs at least one item"},
                      StoreOptionCase{"BadTime", "latency=soon",
                                      "--store latency= needs seconds from 0 to 600"},
                      StoreOptionCase{"Unknown", "free",
                                      "--store does not know \"free\"; use never-ready, fail, "
                                      "cancel, init=S or latency=S"}),
    [](const ::testing::TestParamInfo<StoreOptionCase>& c) { return std::string(c.param.name); });

TEST(StoreOption, SetsWhatItNames) {
    PurchaseStoreSettings settings;
    ASSERT_EQ(applyStoreOption("init=2,latency=0.5,cancel", settings), "");
    EXPECT_EQ(settings.initializeSeconds, std::optional<float>(2.0f));
    EXPECT_FLOAT_EQ(settings.purchaseSeconds, 0.5f);
    EXPECT_EQ(settings.outcome, PurchaseOutcome::Cancel);
    // Applied on top of the settings above: "never-ready" clears the start-up time that "init=2"
    // had set.
    ASSERT_EQ(applyStoreOption("never-ready", settings), "");
    EXPECT_FALSE(settings.initializeSeconds.has_value());
}

}  // namespace
}  // namespace leap
