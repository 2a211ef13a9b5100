/*
 * Checks scene changes, random ranges and the lifetime of world systems. Scenes are registered as
 * builder functions under an index, and loading one clears the previous scene's objects except
 * those marked to survive. World systems are added by type, get their frame hooks in the order of
 * adding and are destroyed in reverse. As systems end with their World, tests of their destructors
 * close the World in an inner block and read the outcome from static state afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Each builder makes one object of a distinct name, so finding it by path tells which scene is
// loaded.
void buildSplash(World& world) {
    world.createObject("Splash");
}
void buildMain(World& world) {
    world.createObject("Main");
}

TEST(Scenes, LoadReplacesTheSceneButKeepsSurvivors) {
    World world;
    world.scenes().registerScene(0, buildSplash);
    world.scenes().registerScene(1, buildMain);
    world.scenes().loadNow(0);
    GameObject& manager = world.createObject("Manager");
    world.dontDestroyOnLoad(manager);
    Ref<GameObject> splash = world.findPath("Splash");

    // Only requests the change: the old scene's object is still there until the next step, whereas
    // loadNow() above took effect at once.
    world.scenes().loadScene(1);
    EXPECT_TRUE(splash);
    world.step(kFrame);
    EXPECT_FALSE(splash);
    EXPECT_NE(world.findPath("Main"), nullptr);
    EXPECT_NE(world.findPath("Manager"), nullptr);
    EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
}

TEST(Scenes, HeldBackLoadStopsAtNinetyPercentUntilAllowed) {
    World world;
    world.scenes().registerScene(0, buildSplash);
    world.scenes().registerScene(1, buildMain);
    world.scenes().loadNow(0);
    auto operation = world.scenes().loadSceneAsync(1);
    // Held back, the load parks at 0.9 with the old scene intact, however many frames pass. Once
    // allowed, a single step swaps the scenes and sets progress to 1.
    operation->allowSceneActivation = false;
    for (int i = 0; i < 50; ++i) {
        world.step(kFrame);
    }
    EXPECT_FLOAT_EQ(operation->progress, 0.9f);
    EXPECT_FALSE(operation->isDone);
    EXPECT_NE(world.findPath("Splash"), nullptr);

    operation->allowSceneActivation = true;
    world.step(kFrame);
    EXPECT_TRUE(operation->isDone);
    EXPECT_FLOAT_EQ(operation->progress, 1.0f);
    EXPECT_EQ(world.findPath("Splash"), nullptr);
    EXPECT_NE(world.findPath("Main"), nullptr);
}

TEST(RandomRanges, IntegersExcludeTheUpperBoundAndFloatsIncludeIt) {
    Random random;
    random.seed(7);
    bool sawUpperFloat = false;
    for (int i = 0; i < 10000; ++i) {
        const int n = random.range(2, 5);
        ASSERT_GE(n, 2);
        ASSERT_LT(n, 5);
        const float f = random.range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        // Of 10000 even draws about ten lie above 0.999, and the fixed seed makes the outcome
        // repeatable.
        sawUpperFloat = sawUpperFloat || f > 0.999f;
    }
    EXPECT_TRUE(sawUpperFloat);
    // An integer range with equal bounds holds no value below its upper end, yet must give the
    // bound itself.
    EXPECT_EQ(random.range(3, 3), 3);
    random.seed(11);
    const float first = random.range(0.0f, 100.0f);
    random.seed(11);
    EXPECT_EQ(random.range(0.0f, 100.0f), first);
}

}  // namespace
}  // namespace leap

namespace leap {
namespace {

// The flag is static so that it can be read after the object is gone. It is shared by all
// instances, so it makes sense for one at a time.
class Recorded final : public WorldSystem {
public:
    explicit Recorded(World& world) : WorldSystem(world) { alive = true; }
    ~Recorded() override { alive = false; }
    static inline bool alive = false;
};

class UsesRecordedOnShutdown final : public WorldSystem {
public:
    // Asking for Recorded here requires it to have been added first; a system that is not there
    // ends the program.
    explicit UsesRecordedOnShutdown(World& world) : WorldSystem(world) { world.system<Recorded>(); }
    ~UsesRecordedOnShutdown() override {
        // Checks both that the world still hands the system out and that its destructor has not
        // run yet.
        sawRecorded = world().findSystem<Recorded>() != nullptr && Recorded::alive;
    }
    static inline bool sawRecorded = false;
};

TEST(WorldSystems, EndNewestFirstSoLaterOnesCanStillReachEarlierOnes) {
    {
        World world;
        world.addSystem<Recorded>();
        world.addSystem<UsesRecordedOnShutdown>();
    }
    EXPECT_TRUE(UsesRecordedOnShutdown::sawRecorded);
}

// Outlives any World, so entries written by destructors can still be read. Tests must clear it
// first.
std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

/// Notes each of its hooks, and its end, in the journal under its name.
template <char Name>
class Journaled final : public WorldSystem {
public:
    explicit Journaled(World& world) : WorldSystem(world) {}
    ~Journaled() override { note("end"); }
    void beginFrame() override { note("begin"); }
    void physicsStep(float /*seconds*/) override { note("step"); }
    void render() override { note("render"); }
    void endFrame() override { note("frame end"); }

private:
    // The name is part of the type, since a world refuses two systems of one type. With 'b' added
    // before 'a', an alphabetical order would not pass.
    static void note(const char* what) { journal().push_back(std::string(1, Name) + " " + what); }
};

TEST(WorldSystems, HooksRunInTheOrderTheSystemsWereAddedAndTheyEndInReverse) {
    journal().clear();
    {
        World world;
        world.addSystem<Journaled<'b'>>();
        world.addSystem<Journaled<'a'>>();
        // A frame of exactly one fixed step gives one "step" entry per system.
        world.step(Time::kFixedStepSeconds);
    }
    EXPECT_EQ(journal(), (std::vector<std::string>{"b begin", "a begin", "b step", "a step",
                                                   "b render", "a render", "b frame end",
                                                   "a frame end", "a end", "b end"}));
}

TEST(WorldSystemsDeathTest, ASystemNotAddedOrAddedTwiceIsAProgrammerErrorNamingIt) {
    World world;
    world.addSystem<Recorded>();
    // The statement runs in a child process, so this World is unharmed for the next check. The
    // text is a pattern matched against what the dying process prints to stderr.
    EXPECT_DEATH(world.system<UsesRecordedOnShutdown>(),
                 "UsesRecordedOnShutdown is not one of this world's systems");
    EXPECT_DEATH(world.addSystem<Recorded>(), "Recorded was already added");
}

}  // namespace
}  // namespace leap

namespace leap {
namespace {

class LateSystem final : public WorldSystem {
public:
    explicit LateSystem(World& world) : WorldSystem(world) {}
    void endFrame() override { ++frames; }
    int frames = 0;
};

class MakesASystemWhileRendering final : public WorldSystem {
public:
    explicit MakesASystemWhileRendering(World& world) : WorldSystem(world) {}
    void render() override {
        // Adds the system in the first frame only, while the world is in the middle of calling its
        // systems' render hooks.
        if (world().findSystem<LateSystem>() == nullptr) {
            world().addSystem<LateSystem>();
        }
    }
};

TEST(WorldSystems, ASystemMadeDuringAFrameJoinsItSafely) {
    World world;
    world.addSystem<MakesASystemWhileRendering>();
    world.step(1.0f / 60.0f);
    world.step(1.0f / 60.0f);
    // Two, not one: the new system already gets the end of the frame it was made in.
    EXPECT_EQ(world.system<LateSystem>().frames, 2);
}

}  // namespace
}  // namespace leap
