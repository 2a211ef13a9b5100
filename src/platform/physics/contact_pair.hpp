#pragma once

#include <cstdint>

#include "platform/engine/math.hpp"

class b2Contact;

namespace leap {

class Collider2D;

/// Where a contact pair is in its life, as `Physics2D` delivers its hooks.
///
///     Pending ──step, touching──▶ Touching ──step, separated──▶ Dead
///        │        (Enter)            │  ▲          (Exit)
///        │                           └──┘ step, touching (Stay)
///        └──step, separated, or a collider removed──▶ Dead (no hook ever)
///
/// While the hooks of a step run for a pair it is `Delivering`; it returns to `Touching`
/// after Enter or Stay and goes `Dead` after Exit. A collider removed while its own pair is
/// `Delivering` moves it to `Ending`: Exit follows once every receiver has seen the phase
/// under way, then the pair is `Dead`. A collider removed from a `Touching` pair delivers
/// Exit at once. `Dead` pairs are dropped when no delivery is walking the list.
enum class ContactPairState : std::uint8_t { Pending, Touching, Delivering, Ending, Dead };

/// Two colliders that touch, or did until this step.
struct ContactPair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    /// The Box2D contact of the two fixtures while there is one (for the manifold).
    b2Contact* contact = nullptr;
    /// Body velocities when the pair was found, for the relative velocity of Enter.
    Vec2 enterVelocityA;
    Vec2 enterVelocityB;
    /// Box2D may end and begin the underlying contact when a fixture is rebuilt; counting
    /// them lets a rebuild inside one step read as Stay rather than Exit and Enter.
    int box2dContacts = 0;
    /// A kinematic trigger overlap, which Box2D does not report, seen after this step.
    bool kinematicOverlap = false;
    /// Either collider is a trigger: the pair reports `onTrigger*` hooks.
    bool trigger = false;
    ContactPairState state = ContactPairState::Pending;

    bool involves(const Collider2D* c) const { return a == c || b == c; }
    bool touching() const { return box2dContacts > 0 || kinematicOverlap; }
    bool dead() const { return state == ContactPairState::Dead; }
};

}  // namespace leap
