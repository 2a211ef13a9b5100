/*
 * Turns live scene objects into plain boxes, positions and speeds that planning code can compute
 * with. The readers empty the caller's lists and fill them anew, so the results are a snapshot of
 * the moment of the call and must be read again as things move. Platform tops come first in use:
 * the standing test searches the list they fill and answers with an index into it.
 */
#include "app/run_view.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "gameplay/egg_controller.hpp"
#include "gameplay/fire_ball_controller.hpp"
#include "gameplay/platform_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/snow_ball_controller.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace leap {

namespace {

/// How far above or below a platform's top the feet may be and still count as on it.
constexpr float kStandingTolerance = 0.3f;

}  // namespace

void readPlatformTops(const PlatformSpawner& spawner, std::vector<PlatformTop>& tops,
                      std::vector<Bounds2D>& hurdles) {
    tops.clear();
    hurdles.clear();
    for (const Ref<GameObject>& platform : spawner.allSpawnedPlatforms) {
        // Spawned platforms may be gone or switched off while still in the list; neither can be
        // stood on.
        if (!platform || !platform->activeInHierarchy()) {
            continue;
        }
        PlatformTop top;
        const auto* handler = platform->getComponent<platformHandler>();
        top.moving = handler != nullptr && handler->platformType == PlatformType::MOVING;
        for (BoxCollider2D* box : platform->getComponentsInChildren<BoxCollider2D>()) {
            if (box->isTrigger() || !box->isActiveAndEnabled()) {
                continue;
            }
            // Each hurdle goes into both lists: the flat one covers all platforms, the other
            // belongs to this top. The flat list keeps it even when the platform turns out to have
            // no usable top.
            if (box->gameObject().compareTag("hurdle")) {
                hurdles.push_back(box->bounds());
                // A width of zero means no top has been found yet, so the first solid box tagged
                // as platform wins and later ones are ignored.
                top.hurdles.push_back(box->bounds());
            } else if (box->gameObject().compareTag("platform") && top.box.size().x == 0.0f) {
                top.box = box->bounds();
            }
        }
        // A platform without such a box is left out, so every entry has a top with a real width.
        if (top.box.size().x > 0.0f) {
            tops.push_back(std::move(top));
        }
    }
}

// The smallest box around all solid, enabled boxes of the character and its children; nothing when
// there are none. Boxes from (0, 0) to (1, 2) and from (-0.5, 1) to (0.5, 3) give (-0.5, 0) to (1,
// 3).
std::optional<Bounds2D> bodyBounds(const GameObject& character) {
    std::optional<Bounds2D> bounds;
    for (BoxCollider2D* box : character.getComponentsInChildren<BoxCollider2D>()) {
        if (box->isTrigger() || !box->isActiveAndEnabled()) {
            continue;
        }
        const Bounds2D b = box->bounds();
        if (!bounds) {
            bounds = b;
        } else {
            bounds->min = {std::min(bounds->min.x, b.min.x), std::min(bounds->min.y, b.min.y)};
            bounds->max = {std::max(bounds->max.x, b.max.x), std::max(bounds->max.y, b.max.y)};
        }
    }
    return bounds;
}

namespace {

// Works for any controller type whose object carries a rigid body and a circle collider. Without
// both there is no motion to predict or no radius to test, so the object is skipped.
template <class Controller>
void readHazardsOf(World& world, Vec2 gravity, std::vector<AirborneHazard>& hazards) {
    for (Controller* controller : world.findObjectsOfType<Controller>()) {
        GameObject& object = controller->gameObject();
        const auto* body = object.getComponent<Rigidbody2D>();
        const auto* touch = object.getComponent<CircleCollider2D>();
        if (body == nullptr || touch == nullptr) {
            continue;
        }
        const Vec3 at = object.transform().position();
        // Gravity is multiplied by the body's own scale, so a hazard with scale 0 is given no
        // downward pull and one with scale 2 twice the world's.
        hazards.push_back({&object,
                           {at.x, at.y},
                           body->velocity(),
                           gravity * body->gravityScale(),
                           touch->radius()});
    }
}

}  // namespace

// Clearing happens once here, because the three reads below add to the same list.
void readAirborneHazards(World& world, std::vector<AirborneHazard>& hazards) {
    hazards.clear();
    const Vec2 gravity = world.system<Physics2D>().gravity();
    readHazardsOf<eggController>(world, gravity, hazards);
    readHazardsOf<SnowBallController>(world, gravity, hazards);
    readHazardsOf<FireBallController>(world, gravity, hazards);
}

// The feet count as a span, not a point: with a half width of 0.4 and a top from x 2 to 5, feet at
// 1.7 still stand on it and feet at 1.5 do not. When several tops fit, the first in the list is
// returned.
std::optional<int> standingOn(const std::vector<PlatformTop>& tops, Vec2 feet, float halfWidth) {
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const Bounds2D& b = tops[i].box;
        if (feet.x + halfWidth >= b.min.x && feet.x - halfWidth <= b.max.x &&
            std::fabs(b.max.y - feet.y) < kStandingTolerance) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

}  // namespace leap
