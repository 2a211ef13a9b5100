/*
 * Covers how a scene component becomes the one instance of its type in a world, and how the level
 * handler loads and advances the saved level. Asking for the instance finds a copy in the scene or
 * makes one, a later copy removes its own object, and a kept handle looks again once its target is
 * gone. The level tests put a memory store into the world first, then step it so that the handler
 * reads its numbers before they are checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/level_handler.hpp"
#include "core/live_instance.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/singleton.hpp"
#include "platform/engine/world.hpp"
#include "platform/storage/memory_store.hpp"
#include "support/services_world.hpp"

namespace leap {
namespace {

class SoundManagerLike final : public Singleton<SoundManagerLike> {};

TEST(Singleton, InstanceFindsTheSceneCopyOrMakesOneNamedAfterTheType) {
    World world;
    test::addServices(world);
    // Asking whether an instance exists must not make one, unlike asking for the instance itself.
    EXPECT_FALSE(SoundManagerLike::exists(world));
    SoundManagerLike& made = SoundManagerLike::Instance(world);
    EXPECT_EQ(made.gameObject().name(), "SoundManagerLike");
    EXPECT_EQ(&SoundManagerLike::Instance(world), &made);
}

TEST(Singleton, ASecondCopyDestroysItsOwnObject) {
    World world;
    test::addServices(world);
    GameObject& first = world.createObject("first");
    first.addComponent<SoundManagerLike>();
    // `Ref` turns false once its object is destroyed, so it can be tested after the step; a plain
    // reference could not.
    Ref<GameObject> second = world.createObject("second");
    second->addComponent<SoundManagerLike>();
    world.step(1.0f / 60.0f);
    EXPECT_FALSE(second);
    EXPECT_EQ(&SoundManagerLike::Instance(world).gameObject(), &first);
}

TEST(Singleton, AnInstanceFoundBeforeItAwakesKeepsItself) {
    World world;
    test::addServices(world);
    // Construction mode holds back `awake`, so the instance is looked up before the component has
    // registered itself. When it wakes in the step it finds itself already recorded, and must not
    // take that for a rival and destroy its object.
    world.beginConstruction();
    GameObject& object = world.createObject("manager");
    object.addComponent<SoundManagerLike>();
    world.endConstruction();
    EXPECT_EQ(&SoundManagerLike::Instance(world).gameObject(), &object);
    world.step(1.0f / 60.0f);
    EXPECT_TRUE(object.isAlive());
}

TEST(Singleton, EachWorldHasItsOwnInstance) {
    World first;
    test::addServices(first);
    World second;
    test::addServices(second);
    SoundManagerLike& inFirst = SoundManagerLike::Instance(first);
    EXPECT_FALSE(SoundManagerLike::exists(second));
    GameObject& copy = second.createObject("copy");
    SoundManagerLike& inSecond = copy.addComponent<SoundManagerLike>();
    second.step(1.0f / 60.0f);
    EXPECT_TRUE(copy.isAlive()) << "the first world's instance is no rival in the second";
    EXPECT_EQ(&SoundManagerLike::Instance(second), &inSecond);
    EXPECT_EQ(&SoundManagerLike::Instance(first), &inFirst);
}

TEST(Singleton, AKeptHandleFollowsTheNextInstanceOnceTheLiveOneIsGone) {
    World world;
    test::addServices(world);
    // The handle stores no world, so the caller passes one each time. It must notice that the old
    // instance died and not return a stale reference.
    LiveInstance<SoundManagerLike> kept;
    GameObject& first = world.createObject("first");
    SoundManagerLike& original = first.addComponent<SoundManagerLike>();
    EXPECT_EQ(&kept.get(world), &original);
    world.destroy(first);
    world.step(1.0f / 60.0f);
    EXPECT_FALSE(SoundManagerLike::exists(world));
    SoundManagerLike& next = kept.get(world);
    EXPECT_EQ(next.gameObject().name(), "SoundManagerLike");
    EXPECT_EQ(&SoundManagerLike::Instance(world), &next);
}

// `from` is the level saved beforehand; the other two are expected after one increase.
struct LevelCase {
    int from;
    int level;
    int difficulty;
};

/// A world whose saved data is an in-memory store.
class WithMemoryStore {
protected:
    WithMemoryStore() { test::addServices(world).useStore(std::make_shared<MemoryStore>()); }
    World world;
};

// The suite names its cases from this text, so it must be unique and hold only letters, digits and
// underscores, as in FromLevel5.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "FromLevel" << c.from;
}

class IncreaseLevelNumber : public ::testing::TestWithParam<LevelCase>, public WithMemoryStore {};

TEST_P(IncreaseLevelNumber, StoresLevelDifficultyAndTodaysCount) {
    // The level is saved before the handler exists because the handler loads it when it starts.
    PrefStore::of(world).setInt(keys::kLevelNumber, GetParam().from);
    auto& handler = world.createObject("LevelHandler").addComponent<LevelHandler>();
    world.step(1.0f / 60.0f);
    ASSERT_EQ(handler.levelNumber, GetParam().from);
    handler.increaseLevelNumber();
    EXPECT_EQ(handler.levelNumber, GetParam().level);
    EXPECT_EQ(handler.DifficultyNumber, GetParam().difficulty);
    EXPECT_EQ(PrefStore::of(world).getInt(keys::kLevelNumber), GetParam().level);
    EXPECT_EQ(PrefStore::of(world).getInt(keys::kDifficultyNumber), GetParam().difficulty);
    // Each case gets a fresh fixture and store, so the day's count goes from 0 to 1.
    EXPECT_EQ(PrefStore::of(world).getInt(keys::kLevelsCompletedToday), 1);
}

// Difficulty is the new level divided by three, plus one: going from 2 to 3 raises it to 2, and
// from 5 to 6 raises it to 3. At the largest integer the level stays put instead of overflowing.
INSTANTIATE_TEST_SUITE_P(LevelHandler, IncreaseLevelNumber,
                         ::testing::Values(LevelCase{1, 2, 1}, LevelCase{2, 3, 2},
                                           LevelCase{5, 6, 3}, LevelCase{8, 9, 4},
                                           LevelCase{2147483647, 2147483647, 715827883}),
                         ::testing::PrintToStringParamName());

class LevelHandlerStart : public ::testing::Test, public WithMemoryStore {};

TEST_F(LevelHandlerStart, FreshInstallStartsAtLevelOneDifficultyOne) {
    auto& handler = world.createObject("LevelHandler").addComponent<LevelHandler>();
    // The value set by hand must be overwritten at start: with nothing saved, the handler falls
    // back to level 1.
    handler.levelNumber = 40;
    world.step(1.0f / 60.0f);
    EXPECT_EQ(handler.levelNumber, 1);
    EXPECT_EQ(handler.DifficultyNumber, 1);
}

}  // namespace
}  // namespace leap
