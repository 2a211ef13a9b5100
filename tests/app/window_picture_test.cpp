/*
 * Draws the same game frame twice, once into a real window and once into an offscreen software
 * target, and measures how far the pixels differ. The fixture opens the window driver while the
 * session is being built, and its frame runner captures both pictures inside the driver's
 * before-present hook, with no world step between them. One test expects an exact match while the
 * window is still drawn in software; the other allows a small difference on a paused level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/game_session.hpp"
#include "platform/desktop/desktop_driver.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/software_target.hpp"
#include "platform/ui/event_system.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

/// How far two pictures of one frame lie apart.
struct Difference {
    /// Mean over all pixels of the largest channel difference.
    double mean = 0.0;
    /// Share of pixels whose largest channel difference exceeds `kFar`.
    double farShare = 0.0;
    static constexpr int kFar = 40;
};

// Both pictures must have the same size and at least one pixel, as the totals are divided by the
// pixel count; the tests assert equal sizes first. Alpha is ignored. For (10, 20, 30) against (10,
// 70, 25) the channel differences are 0, 50 and 5, so the pixel adds 50 to the sum and counts as
// far.
Difference compare(const std::vector<Rgba8>& a, const std::vector<Rgba8>& b) {
    Difference difference;
    std::size_t far = 0;
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int d = std::max(
            {std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
        sum += d;
        far += d > Difference::kFar ? 1 : 0;
    }
    difference.mean = sum / static_cast<double>(a.size());
    difference.farShare = static_cast<double>(far) / static_cast<double>(a.size());
    return difference;
}

// A real window on SDL's offscreen video driver (EGL, no display needed), opened before
// the scenes are built as the game does, on level 12.
class WindowPicture : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these variables when it starts, so they must be set before the driver is made.
        // The final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AppOptions options;
        options.dataDir = dir_.path();
        options.seed = 3;
        options.level = 12;
        // The driver is built from the hook's own argument because `session_` is not assigned
        // until the constructor has returned.
        session_ = std::make_unique<GameSession>(options, [this](World& world) {
            driver_ = std::make_unique<DesktopDriver>(world, DesktopDriver::Options{});
        });
    }
    void TearDown() override {
        // The driver was made on the session's world, so it goes first.
        driver_.reset();
        session_.reset();
    }

    /// Runs `count` window frames and returns the window and the offscreen picture of the
    /// last one.
    std::pair<DesktopDriver::Picture, SoftwareTarget> lastFrameOf(int count) {
        int frames = 0;
        std::optional<DesktopDriver::Picture> window;
        SoftwareTarget offscreen(540, 960);
        // Each call installs a hook over its own locals before running. The window is read before
        // it is presented, and the offscreen copy is drawn from the same world state.
        driver_->setBeforePresent([&] {
            if (++frames == count) {
                window = driver_->readWindow();
                session_->world().system<RenderSystem>().drawFrame(offscreen);
            }
        });
        driver_->run([&] { return frames < count; });
        // If no frame was captured the window picture is empty, which the size checks in the tests
        // turn into a failure.
        return {window.value_or(DesktopDriver::Picture{}), std::move(offscreen)};
    }

    World& world() { return session_->world(); }

    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<DesktopDriver> driver_;
};

TEST_F(WindowPicture, FirstFrameIsDrawnInSoftwareAndTheGpuTakesOver) {
    ASSERT_TRUE(driver_->ok()) << driver_->failure();
    auto [first, offscreen] = lastFrameOf(1);
    EXPECT_EQ(driver_->rendererName(), "software");
    ASSERT_EQ(first.pixels.size(), offscreen.pixels().size());
    EXPECT_EQ(compare(first.pixels, offscreen.pixels()).mean, 0.0);
    lastFrameOf(1);
    EXPECT_NE(driver_->rendererName(), "software") << "Mesa's EGL is installed by install-deps";
}

TEST_F(WindowPicture, PausedLevelLooksTheSameInTheWindowAndOffscreen) {
    ASSERT_TRUE(driver_->ok()) << driver_->failure();
    // The opening frame is drawn in software, so these frames let the other renderer take over
    // before the comparison.
    lastFrameOf(30);
    RecordProperty("renderer", driver_->rendererName());
    const GameObject* pause = world().findPath("Canvas/GamePlayScreen/PauseButton");
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(world().system<EventSystem>().tapObject(*pause));
    auto [window, offscreen] = lastFrameOf(10);
    ASSERT_TRUE(world().findPath("Canvas/PauseScreen")->activeInHierarchy());
    ASSERT_EQ(window.width, offscreen.width());
    ASSERT_EQ(window.height, offscreen.height());

    const Difference difference = compare(window.pixels, offscreen.pixels());
    // Two renderers may round edges differently, so small gaps pass. At 540 by 960 one percent is
    // 5184 pixels. The pictures are saved only when a limit is passed.
    if (difference.mean > 2.0 || difference.farShare > 0.01) {
        const auto out = std::filesystem::temp_directory_path();
        savePng((out / "leapling-window.png").string(), window.width, window.height, window.pixels);
        offscreen.savePng((out / "leapling-offscreen.png").string());
        ADD_FAILURE() << "the " << driver_->rendererName() << " window differs from the "
                      << "offscreen picture by " << difference.mean << " on average, "
                      << difference.farShare * 100.0 << "% of pixels by more than "
                      << Difference::kFar << "; both pictures are in " << out;
    }
}

}  // namespace
}  // namespace leap
