#pragma once

#include <array>

#include "platform/engine/math.hpp"
#include "platform/physics/contact_point_2d.hpp"

namespace leap {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// What a solid contact hook receives. Seen from the receiving side: `collider` is the
/// other collider, `otherCollider` the receiver's own. The pointers are valid only for the
/// duration of the hook; keep a `Ref` to hold on to anything.
struct Collision2D {
    static constexpr int kMaxContacts = 2;

    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    /// Rigidbodies of the two colliders; null for a collider without one (static).
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    /// The other collider's object and transform, never null.
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// The other body's velocity minus the receiver's, in metres per second. On enter it
    /// is taken before the step resolved the contact.
    Vec2 relativeVelocity;
    /// Touching points, `contactCount` of them; none on exit.
    int contactCount = 0;
    std::array<ContactPoint2D, kMaxContacts> contacts{};
};

}  // namespace leap
