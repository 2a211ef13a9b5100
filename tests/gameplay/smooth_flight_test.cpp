#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr float kWidth = 540.0f;
constexpr float kHeight = 960.0f;

/// The world x at which the character's picture is drawn this frame, read off the draw
/// list a 540x960 screen gets; nothing when it is not drawn.
std::optional<float> drawnCharacterX(GameHarness& game) {
    const auto* picture = game.player()->getComponentInChildren<SpriteRenderer>();
    const Texture* texture = picture->sprite->texture().get();
    const DrawList& list = game.world().system<RenderSystem>().buildFrame(kWidth, kHeight);
    for (const DrawCommand& command : list.commands()) {
        const auto* quad = std::get_if<QuadCommand>(&command);
        if (quad != nullptr && quad->texture == texture) {
            const Vec2 centre = quad->transform.apply({0.5f, 0.5f});
            return Camera::main(game.world())->screenToWorldPoint(centre, kWidth, kHeight).x;
        }
    }
    return std::nullopt;
}

float spread(const std::vector<float>& values) {
    const auto [low, high] = std::ranges::minmax(values);
    return high - low;
}

// At time scale 2 a 60 Hz frame runs one or two physics steps, so the flying character's
// body moves 2, 2, 1 steps' travel on successive frames; what the player sees moves evenly.
TEST(SmoothFlight, TheJumpingCharacterIsDrawnMovingEvenlyWhileItsBodyStepsUnevenly) {
    GameHarness game;
    ASSERT_TRUE(game.startLevel(7));
    ASSERT_TRUE(game.settle());
    ASSERT_TRUE(game.frameUntil([&game] { return game.hud().jumpPower > 90.0f; }));
    ASSERT_TRUE(game.tapToJump());
    ASSERT_FALSE(game.player()->isGrounded);

    std::vector<float> simulatedSteps;
    std::vector<float> drawnSteps;
    float simulated = game.player()->transform().position().x;
    std::optional<float> drawn = drawnCharacterX(game);
    for (int frame = 0; frame < 12; ++frame) {
        game.frames(1);
        if (game.player()->isGrounded) {
            break;  // a landing stops the body within a step
        }
        const float nowSimulated = game.player()->transform().position().x;
        const std::optional<float> nowDrawn = drawnCharacterX(game);
        ASSERT_TRUE(drawn && nowDrawn) << "the character is on screen";
        simulatedSteps.push_back(nowSimulated - simulated);
        drawnSteps.push_back(*nowDrawn - *drawn);
        simulated = nowSimulated;
        drawn = nowDrawn;
    }
    ASSERT_GE(drawnSteps.size(), 6u);
    EXPECT_GT(spread(simulatedSteps), 0.05f);
    EXPECT_LT(spread(drawnSteps), 0.005f);
}

}  // namespace
}  // namespace leap
