/*
 * Checks that worlds running on separate threads do not disturb one another in random numbers,
 * routines or drawing. The threads are released together by a latch, build their own world and
 * write to their own slot of a shared array, which is read only after they are joined. The results
 * are then compared for exact equality with a world or generator that ran alone, or with counts
 * known beforehand. A second random test interleaves two worlds on a single thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/rgba8.hpp"
#include "platform/render/software_target.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/art_library.hpp"
#include "scenes/game_systems.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {
namespace {

constexpr int kWorlds = 2;

// Runs `play(index)` for each of kWorlds threads, started together so their work overlaps.
template <class Play>
void onThreadsAtOnce(const Play& play) {
    // Without the latch the first thread could finish before the second is created, and nothing
    // would overlap.
    std::latch started(kWorlds);
    std::vector<std::thread> threads;
    for (int index = 0; index < kWorlds; ++index) {
        // The index is captured by value because the loop changes it while threads run; the
        // references stay valid because the threads are joined before this function returns.
        threads.emplace_back([&started, &play, index] {
            started.arrive_and_wait();
            play(index);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// Integers and floats by turns, as the spawners draw them.
std::vector<float> drawsOf(Random& random, int count) {
    // Even positions hold integers, which a float stores exactly in this range, and odd positions
    // hold floats, so one list can be compared bit for bit.
    std::vector<float> draws;
    draws.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        draws.push_back(i % 2 == 0 ? static_cast<float>(random.range(0, 1000))
                                   : random.range(-2.8f, -0.8f));
    }
    return draws;
}

TEST(ParallelWorlds, EachWorldDrawsItsOwnSequenceWhileAnotherDrawsOnAnotherThread) {
    constexpr std::uint32_t kSeed = 2024;
    constexpr int kDraws = 20000;
    // The reference sequence is drawn before any thread exists.
    Random alone;
    alone.seed(kSeed);
    const std::vector<float> expected = drawsOf(alone, kDraws);

    // The slots are separate objects with one writer each, so no lock is needed.
    std::array<std::vector<float>, kWorlds> drawn;
    onThreadsAtOnce([&drawn](int index) {
        World world;
        world.random().seed(kSeed);
        drawn[static_cast<std::size_t>(index)] = drawsOf(world.random(), kDraws);
    });
    for (const std::vector<float>& draws : drawn) {
        EXPECT_EQ(draws, expected);
    }
}

// The worlds take turns, two draws at a time. If they shared a generator, the first would get
// draws 0, 1, 4, 5 and so on, and neither list would match. Batches must have an even size:
// drawsOf starts with an integer, so only then does the joined list keep the integer and float
// order of the 100 reference draws.
TEST(ParallelWorlds, WorldsOnOneThreadDrawApartAndStartFromTheDefaultSeed) {
    Random reference;
    reference.seed(Random::kDefaultSeed);
    const std::vector<float> expected = drawsOf(reference, 100);

    World first;
    World second;
    std::vector<float> firstDraws;
    std::vector<float> secondDraws;
    for (int i = 0; i < 50; ++i) {
        for (const float draw : drawsOf(first.random(), 2)) {
            firstDraws.push_back(draw);
        }
        for (const float draw : drawsOf(second.random(), 2)) {
            secondDraws.push_back(draw);
        }
    }
    EXPECT_EQ(firstDraws, expected);
    EXPECT_EQ(secondDraws, expected);
}

// Each frame a routine awaits a chain of children that end at once, then the next frame.
class NestedRoutines final : public Component {
public:
    static constexpr int kDepth = 3;

    // Never ends by itself, so it is the one routine still counted when the frames are over.
    Routine everyFrame() {
        for (;;) {
            co_await nested(kDepth);
            ++rounds;
            co_await nextFrame();
        }
    }
    // Awaits the level below before counting itself, so depth 3 runs nested(3), (2), (1) and (0)
    // and adds 4 steps.
    Routine nested(int depth) {
        if (depth > 0) {
            co_await nested(depth - 1);
        }
        ++steps;
    }

    int rounds = 0;
    int steps = 0;
};

TEST(ParallelWorlds, RoutinesOfWorldsOnTwoThreadsStartTheirChildrenAtHome) {
    constexpr int kFrames = 3000;
    std::array<std::size_t, kWorlds> running{};
    onThreadsAtOnce([&](int index) {
        World world;
        auto& nester = world.createObject("Nester").addComponent<NestedRoutines>();
        nester.startRoutine(nester.everyFrame());
        for (int frame = 0; frame < kFrames; ++frame) {
            world.step(1.0f / 60.0f);
        }
        // Finished children must be gone from the world's own list: only everyFrame is left, hence
        // the expected count of 1.
        running[static_cast<std::size_t>(index)] = world.routines().count();
        // The first round runs inside startRoutine, before any step, so 3000 frames give 3001
        // rounds and 3001 x 4 = 12004 steps.
        EXPECT_EQ(nester.rounds, kFrames + 1);
        EXPECT_EQ(nester.steps, (kFrames + 1) * (NestedRoutines::kDepth + 1));
    });
    // The outer parentheses keep the macro from splitting the array at its commas.
    EXPECT_EQ(running, (std::array<std::size_t, kWorlds>{1, 1}));
}

constexpr int kDrawnFrames = 3;
constexpr int kGridColumns = 14;

// Every interface picture of the art set in a grid over a backdrop, with labels that change
// every frame, drawn frame by frame at 540x960 in `world`, a new one given the game's
// systems here; the last frame's pixels.
std::vector<Rgba8> drawnArt(World& world) {
    addGameSystems(world);
    world.system<Input>().setScreenSize(540, 960);
    GameObject& canvasObject = world.createObject("Canvas");
    canvasObject.addComponent<Canvas>();
    Transform& canvas = canvasObject.transform();
    const ArtLibrary& art = world.system<ArtLibrary>();
    EXPECT_TRUE(art.loaded());
    // The backdrop fills the whole canvas; the test relies on this when it demands that no pixel
    // stays empty.
    ui_parts::fill(world, "Backdrop", canvas)
        .addComponent<Image>()
        .setSprite(art.canvasSprite("menu_bg_0", {1080.0f, 1920.0f}));
    const std::vector<SpritePtr>& pictures = art.art().uiSprites();
    // Rounds up so that a partly filled last row still counts: 30 pictures give (30 + 13) / 14 = 3
    // rows.
    const auto rows = static_cast<int>(pictures.size() + kGridColumns - 1) / kGridColumns;
    const Vec2 cell{1080.0f / kGridColumns, 1920.0f / static_cast<float>(rows)};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto column = static_cast<float>(i % kGridColumns);
        // The division is done on integers before the cast: picture 15 lands in column 1, row 1.
        const auto row = static_cast<float>(i / kGridColumns);
        // Offsets run from the top left corner with y pointing up, so lower rows get a negative y.
        Image& picture = ui_parts::rect(world, pictures[i]->name(), canvas,
                                        {column * cell.x, -row * cell.y}, cell, ui_parts::kTopLeft)
                             .addComponent<Image>();
        picture.setSprite(pictures[i]);
        picture.setPreserveAspect(true);
    }
    std::vector<Text*> labels;
    for (int row = 0; row < rows; ++row) {
        labels.push_back(&ui_parts::label(
            world, "Label", canvas, "", {0.0f, -static_cast<float>(row) * cell.y},
            {1080.0f, cell.y}, 40, ui_parts::kInk, TextAnchor::MiddleLeft, ui_parts::kTopLeft));
    }
    SoftwareTarget target(540, 960);
    for (int frame = 0; frame < kDrawnFrames; ++frame) {
        for (std::size_t row = 0; row < labels.size(); ++row) {
            // New text in each frame makes the text drawing work again while the other thread does
            // the same.
            labels[row]->setText("Row " + std::to_string(row) + " of frame " +
                                 std::to_string(frame));
        }
        // The world is stepped before it is drawn, so the frame shows the labels just set.
        world.step(1.0f / 60.0f);
        world.system<RenderSystem>().drawFrame(target);
    }
    return target.pixels();
}

// The worlds on threads draw first, so each loads the art itself.
TEST(ParallelWorlds, WorldsOnTwoThreadsLoadAndDrawTheArtAsOneAloneDoes) {
    std::array<std::vector<Rgba8>, kWorlds> drawn;
    onThreadsAtOnce([&drawn](int index) {
        World world;
        drawn[static_cast<std::size_t>(index)] = drawnArt(world);
    });
    std::vector<Rgba8> alone;
    {
        World world;
        alone = drawnArt(world);
    }
    // Equal but blank frames would pass the comparison below, so the reference must first prove
    // that something was drawn on all 540 x 960 = 518400 pixels.
    const auto shown = std::ranges::count_if(alone, [](Rgba8 pixel) { return pixel.a > 0; });
    ASSERT_EQ(static_cast<std::size_t>(shown), alone.size()) << "the backdrop covers the frame";
    for (const std::vector<Rgba8>& pixels : drawn) {
        // Wrapped in EXPECT_TRUE so that a failure reports only the difference and does not list
        // pixel values.
        EXPECT_TRUE(pixels == alone);
    }
}

}  // namespace
}  // namespace leap
