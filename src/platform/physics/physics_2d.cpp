/*
 * Runs the engine's 2D physics on a Box2D world. Before a step or a query, transforms that moved
 * are pushed into Box2D: bodies are repositioned, and fixtures are rebuilt when their scale, their
 * pose in the body or their rigidbody changed. A step then simulates, writes body poses back to
 * the transforms, finds kinematic trigger overlaps and delivers the hooks. Box2D's own callbacks
 * do no more than record contact pairs, because bodies and fixtures must not be created or
 * destroyed while the world is locked; hooks run after the step, when they may be. Version
 * counters on transforms let both directions skip what stood still.
 */
#include "platform/physics/physics_2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/pose_interpolation.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/collision_2d.hpp"
#include "platform/physics/contact_pair.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace leap {

namespace {

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

Vec2 toVec2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Reads back the pointer that `rebuildCollider` stores in the fixture definition. The result is
// null when the user data is zero, which is why the callers test it.
Collider2D* colliderOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Layers index `layerMasks` and pick a bit of a 32-bit mask, so numbers from outside must pass
// this check before they reach `layerBit` or `layersCollide`.
bool validLayer(int layer) {
    return layer >= 0 && layer < Physics2D::kLayerCount;
}

// Layer 3 gives 8 (binary 1000). The layer must be in 0-31, since shifting a 32-bit value by 32 or
// more is undefined.
std::uint32_t layerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

/// The sum of the versions of `transform` and its ancestors: while the chain of ancestors
/// is the same, it changes exactly when one of them changes.
std::uint64_t chainVersion(const Transform& transform) {
    // Because this is a plain sum, raising one ancestor's version by 2 raises the result by
    // exactly 2 for whatever hangs below it. `physicsStep` relies on that to account for its own
    // writes without walking the chain again.
    std::uint64_t sum = 0;
    for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
        sum += t->version();
    }
    return sum;
}

// A collider has no fixture once it is removed or while it is too small to simulate; it then
// counts as standing still.
Vec2 velocityOf(b2Fixture* fixture) {
    return fixture != nullptr ? toVec2(fixture->GetBody()->GetLinearVelocity()) : Vec2{};
}

enum class Phase { Enter, Stay, Exit };

}  // namespace

// Box2D calls the listener from inside `Step`, and also calls `EndContact` when a fixture with a
// touching contact is destroyed. These callbacks therefore keep to bookkeeping in `pairs` and call
// no hook.
struct Physics2D::Impl final : b2ContactListener, b2ContactFilter {
    explicit Impl(Physics2D& physics) : owner(physics) {
        std::fill(layerMasks.begin(), layerMasks.end(), kAllLayers);
        // Sleeping bodies skip contact updates, which would freeze Stay reports and miss
        // triggers moved onto a resting body; the game has few bodies, so keep all awake.
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    // Box2D reports a new contact before it solves it, so the velocities that `touchPair` stores
    // for a new pair are those from before the impact.
    void BeginContact(b2Contact* contact) override {
        Collider2D* a = colliderOf(contact->GetFixtureA());
        Collider2D* b = colliderOf(contact->GetFixtureB());
        if (a == nullptr || b == nullptr) {
            return;
        }
        ContactPair& pair = touchPair(a, b);
        ++pair.box2dContacts;
        pair.contact = contact;
    }

    // A fixture rebuilt between steps takes the count from 1 to 0 here, and the next step's
    // `BeginContact` takes it back to 1. Delivery looks at the count only after the step, so the
    // pair reads as Stay and no Exit slips in.
    void EndContact(b2Contact* contact) override {
        Collider2D* a = colliderOf(contact->GetFixtureA());
        Collider2D* b = colliderOf(contact->GetFixtureB());
        if (a == nullptr || b == nullptr) {
            return;
        }
        if (ContactPair* pair = findPair(a, b)) {
            pair->box2dContacts = std::max(pair->box2dContacts - 1, 0);
            // The pair may already point at a newer contact of a rebuilt fixture; the end of the
            // old one must not clear it.
            if (pair->contact == contact) {
                pair->contact = nullptr;
            }
        }
    }

    // Replaces Box2D's own category and mask filter. Layers are read from the objects at the time
    // of the call, so a layer change needs no new fixture, just a `Refilter`.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const Collider2D* a = colliderOf(fixtureA);
        const Collider2D* b = colliderOf(fixtureB);
        return a == nullptr || b == nullptr ||
               layersCollide(a->gameObject().layer(), b->gameObject().layer());
    }

    // Looking at one direction is enough because `ignoreLayerCollision` writes both masks
    // together. Both layers must be in range.
    bool layersCollide(int a, int b) const {
        return (layerMasks[static_cast<std::size_t>(a)] & layerBit(b)) != 0;
    }

    // The order of the two colliders does not matter. Dead pairs are passed over, so colliders
    // that meet again while an ended pair still waits for compaction get a fresh pair and a new
    // Enter.
    ContactPair* findPair(const Collider2D* a, const Collider2D* b) {
        for (ContactPair& pair : pairs) {
            if (!pair.dead() && pair.involves(a) && pair.involves(b)) {
                return &pair;
            }
        }
        return nullptr;
    }

    // Whether the pair is a trigger pair and its Enter velocities are fixed here, when it is
    // created; a pair found again keeps them. The returned reference lasts until `pairs` next
    // grows or is compacted.
    ContactPair& touchPair(Collider2D* a, Collider2D* b) {
        if (ContactPair* found = findPair(a, b)) {
            return *found;
        }
        ContactPair& pair = pairs.emplace_back();
        pair.a = a;
        pair.b = b;
        pair.trigger = a->isTrigger() || b->isTrigger();
        pair.enterVelocityA = velocityOf(a->fixture_);
        pair.enterVelocityB = velocityOf(b->fixture_);
        return pair;
    }

    // Erasing shifts the elements behind, which would break the index held by a delivery further
    // up the call stack. If a hook removes a collider during `deliverContacts`, the count goes
    // from 1 to 2 and back to 1 in `endPairsOf`, nothing is erased there, and the outer walk
    // compacts when it reaches 0.
    void compactPairs() {
        if (pairWalks == 0) {
            std::erase_if(pairs, [](const ContactPair& pair) { return pair.dead(); });
        }
    }

    struct KinematicQuery;
    void detectKinematicTriggers();
    void deliverContacts();
    void endPairsOf(Collider2D& collider);
    void deliver(std::size_t index, Phase phase);
    void notifyTrigger(Collider2D& self, Collider2D& other, Phase phase);
    void notifyCollision(std::size_t index, Collider2D& self, Collider2D& other, Phase phase,
                         const b2WorldManifold* manifold);

    Physics2D& owner;
    b2World world{b2Vec2(0.0f, -9.81f)};
    // Bit b of entry a is set while layers a and b collide. The table is kept symmetric: bit a of
    // entry b has the same value.
    std::array<std::uint32_t, kLayerCount> layerMasks{};
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> rigidbodies;
    std::vector<ContactPair> pairs;
    // Working list of `removeRigidbody`, kept as a member so that its storage is reused between
    // calls.
    std::vector<Collider2D*> rehomed;
    int pairWalks = 0;
    /// The world's placement changes when transforms were last synced.
    std::uint64_t syncedChanges = ~std::uint64_t{0};
};

namespace {

ContactHooks hookOf(bool trigger, Phase phase) {
    switch (phase) {
        case Phase::Enter:
            return trigger ? ContactHooks::TriggerEnter : ContactHooks::CollisionEnter;
        case Phase::Stay:
            return trigger ? ContactHooks::TriggerStay : ContactHooks::CollisionStay;
        case Phase::Exit:
            break;
    }
    return trigger ? ContactHooks::TriggerExit : ContactHooks::CollisionExit;
}

bool receives(const GameObject& object) {
    return !object.isDestroying() && object.activeInHierarchy();
}

/// The receivers of a collider's `hook`: enabled components that override it, on its
/// object and, when it is another one, on its rigidbody's object. Objects being destroyed
/// are skipped.
template <class Call>
void forEachReceiver(Collider2D& collider, ContactHooks hook, Call call) {
    auto visit = [hook, &call](GameObject& object) {
        if (!receives(object)) {
            return;
        }
        // A hook may change the object's components while this loop runs, so it goes by index and
        // reads the size again on each turn; iterators would be invalidated when the list grows.
        const auto& components = object.components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].get();
            if (hasAny(component->contactHooks(), hook) && component->isActiveAndEnabled()) {
                call(*component);
            }
        }
    };
    GameObject& own = collider.gameObject();
    visit(own);
    // The rigidbody is looked up after the collider's own object has been visited, so it reflects
    // what those hooks did. Leaving out the same object keeps a component from getting one hook
    // twice.
    if (Rigidbody2D* body = collider.attachedRigidbody();
        body != nullptr && &body->gameObject() != &own) {
        visit(body->gameObject());
    }
}

/// Whether any receiver of the collider's `hook` would be called.
bool hasReceiver(Collider2D& collider, ContactHooks hook) {
    // Goes through the same walk as the delivery, so the two cannot disagree on who counts as a
    // receiver. `deliver` uses it to skip building a collision nobody listens to.
    bool found = false;
    forEachReceiver(collider, hook, [&found](Component& /*receiver*/) { found = true; });
    return found;
}

/// True once the collider, its object or an object above it was destroyed this frame.
bool leaving(const Collider2D& collider) {
    if (collider.isDestroying()) {
        return true;
    }
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject().isDestroying()) {
            return true;
        }
    }
    return false;
}

// Has two modes: with `all` null the query stops at the first hit, otherwise it gathers the hits.
// The order is that of Box2D's broad phase, so `first` is some overlapping collider and not
// necessarily the nearest. Triggers are reported like solid colliders, as nothing here tests for
// sensors.
struct CircleQuery final : b2QueryCallback {
    b2CircleShape circle;
    std::uint32_t layerMask = 0;
    std::vector<Collider2D*>* all = nullptr;
    Collider2D* first = nullptr;

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = colliderOf(fixture);
        if (collider == nullptr || (layerMask & layerBit(collider->gameObject().layer())) == 0) {
            return true;
        }
        // The circle's centre is already in world coordinates, so its side of the test gets no
        // transform. The exact test is needed because the broad phase reports whatever comes near
        // the query box, such as a shape beyond one of its corners.
        b2Transform identity;
        identity.SetIdentity();
        if (!b2TestOverlap(&circle, 0, fixture->GetShape(), 0, identity,
                           fixture->GetBody()->GetTransform())) {
            return true;
        }
        if (all == nullptr) {
            first = collider;
            // Returning false ends the query; true asks Box2D for the next fixture.
            return false;
        }
        all->push_back(collider);
        return true;
    }
};

}  // namespace

// Handles the broad-phase candidates for one fixture of a kinematic body. Two kinematic bodies
// find each other once from either side; `touchPair` gives both the same pair and the flag is
// simply set again.
struct Physics2D::Impl::KinematicQuery final : b2QueryCallback {
    Physics2D::Impl* impl = nullptr;
    b2Fixture* fixture = nullptr;

    bool ReportFixture(b2Fixture* other) override {
        b2Body* body = fixture->GetBody();
        b2Body* otherBody = other->GetBody();
        // Box2D itself reports anything touching a dynamic body.
        if (otherBody == body || otherBody->GetType() == b2_dynamicBody) {
            return true;
        }
        // Two solid shapes on non-dynamic bodies do not collide, so they are left out; at least
        // one of the two must be a trigger.
        if (!fixture->IsSensor() && !other->IsSensor()) {
            return true;
        }
        Collider2D* self = colliderOf(fixture);
        Collider2D* found = colliderOf(other);
        if (self == nullptr || found == nullptr ||
            !impl->layersCollide(self->gameObject().layer(), found->gameObject().layer())) {
            return true;
        }
        if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                           otherBody->GetTransform())) {
            return true;
        }
        impl->touchPair(self, found).kinematicOverlap = true;
        return true;
    }
};

// Box2D only lets a dynamic body meet anything, but a kinematic trigger (a zone that
// follows the player) must still report the static colliders it sweeps over. Those
// overlaps are found here, after the step.
void Physics2D::Impl::detectKinematicTriggers() {
    // Overlaps are found afresh after the step. A pair that is not flagged again and has no Box2D
    // contact stops touching, which is how it comes to its Exit.
    for (ContactPair& pair : pairs) {
        pair.kinematicOverlap = false;
    }
    KinematicQuery query;
    query.impl = this;
    for (Rigidbody2D* rigidbody : rigidbodies) {
        b2Body* body = rigidbody->body_;
        // A disabled body has no broad-phase proxies, so there would be no box for `GetAABB(0)` to
        // return.
        if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) {
            continue;
        }
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr;
             fixture = fixture->GetNext()) {
            query.fixture = fixture;
            world.QueryAABB(&query, fixture->GetAABB(0));
        }
    }
}

// Takes each recorded pair one phase further. A pair found in step 1, still touching in step 2 and
// apart in step 3 gets Enter, Stay and Exit, and is then dropped. After `deliver` the pair is read
// again through its index, since hooks can change its state.
void Physics2D::Impl::deliverContacts() {
    ++pairWalks;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        ContactPair& pair = pairs[i];
        if (pair.dead()) {
            continue;
        }
        Phase phase = Phase::Exit;
        if (pair.touching()) {
            phase = pair.state == ContactPairState::Pending ? Phase::Enter : Phase::Stay;
        } else if (pair.state == ContactPairState::Pending) {
            // The contact began and ended before anyone was told of it, so no Enter was sent and
            // no Exit is owed.
            pair.state = ContactPairState::Dead;
            continue;
        }
        // What was destroyed this frame takes part in no further contact: its pairs stay
        // silent until its removal ends them (with Exit for those that had begun).
        if (phase != Phase::Exit && (leaving(*pair.a) || leaving(*pair.b))) {
            continue;
        }
        pair.state = ContactPairState::Delivering;
        deliver(i, phase);
        // A hook may have removed one of the colliders; it still ends with Exit, after
        // everyone has seen this phase.
        const bool ending = pairs[i].state == ContactPairState::Ending;
        // When the removal happened during Exit itself, that Exit is the last hook and must not be
        // sent twice.
        if (ending && phase != Phase::Exit) {
            deliver(i, Phase::Exit);
        }
        pairs[i].state =
            ending || phase == Phase::Exit ? ContactPairState::Dead : ContactPairState::Touching;
    }
    --pairWalks;
    compactPairs();
}

// Called once the collider's fixture is gone. A pair in the middle of its hooks is merely marked,
// and the `deliverContacts` loop further up finishes it with Exit. `deliver` still dereferences
// both colliders then, so the removed one must stay in memory until that delivery is over.
void Physics2D::Impl::endPairsOf(Collider2D& collider) {
    ++pairWalks;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        ContactPair& pair = pairs[i];
        if (pair.dead() || !pair.involves(&collider)) {
            continue;
        }
        switch (pair.state) {
            case ContactPairState::Delivering:
                pair.state = ContactPairState::Ending;
                break;
            case ContactPairState::Touching:
                // Set before the hooks run: if one of them removes the other collider, the nested
                // call finds the pair `Delivering` and does not send a second Exit.
                pair.state = ContactPairState::Delivering;
                deliver(i, Phase::Exit);
                pairs[i].state = ContactPairState::Dead;
                break;
            case ContactPairState::Pending:
                pair.state = ContactPairState::Dead;
                break;
            case ContactPairState::Ending:
            case ContactPairState::Dead:
                break;
        }
    }
    --pairWalks;
    compactPairs();
}

// Tells side `a` first, then `b`. The references are to the colliders and not to the pair, so they
// hold even if the list changes under a hook.
void Physics2D::Impl::deliver(std::size_t index, Phase phase) {
    Collider2D& a = *pairs[index].a;
    Collider2D& b = *pairs[index].b;
    const ContactHooks hook = hookOf(pairs[index].trigger, phase);
    if (pairs[index].trigger) {
        notifyTrigger(a, b, phase);
        notifyTrigger(b, a, phase);
        return;
    }
    // The manifold is found once for both sides, and only for a side that listens.
    b2WorldManifold manifold;
    const b2WorldManifold* found = nullptr;
    for (Collider2D* self : {&a, &b}) {
        if (!hasReceiver(*self, hook)) {
            continue;
        }
        // Read again for each side, because a hook on the first side may destroy a fixture, and
        // `EndContact` then clears the pointer. The second side still gets its hook, but without
        // contact points.
        b2Contact* contact = pairs[index].contact;
        if (found == nullptr && phase != Phase::Exit && contact != nullptr) {
            contact->GetWorldManifold(&manifold);
            found = &manifold;
        }
        notifyCollision(index, *self, self == &a ? b : a, phase, found);
    }
}

void Physics2D::Impl::notifyTrigger(Collider2D& self, Collider2D& other, Phase phase) {
    forEachReceiver(self, hookOf(true, phase), [&](Component& receiver) {
        switch (phase) {
            case Phase::Enter:
                receiver.onTriggerEnter2D(other);
                break;
            case Phase::Stay:
                receiver.onTriggerStay2D(other);
                break;
            case Phase::Exit:
                receiver.onTriggerExit2D(other);
                break;
        }
    });
}

// Describes the contact from the side of `self` and passes the same `Collision2D` to each of its
// receivers. The contact data is copied out before the first hook runs, so it does not depend on
// the Box2D contact surviving the hooks.
void Physics2D::Impl::notifyCollision(std::size_t index, Collider2D& self, Collider2D& other,
                                      Phase phase, const b2WorldManifold* manifold) {
    const ContactPair& pair = pairs[index];
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.otherRigidbody = self.attachedRigidbody();
    collision.gameObject = &other.gameObject();
    collision.transform = &other.transform();
    if (phase == Phase::Enter) {
        // The stored velocities are used because the step has already changed the live ones. A
        // ball `a` falling at (0, -5) onto static ground `b` receives (0, 0) - (0, -5) = (0, 5),
        // and the ground receives (0, -5).
        const bool selfIsA = pair.a == &self;
        collision.relativeVelocity = selfIsA ? pair.enterVelocityB - pair.enterVelocityA
                                             : pair.enterVelocityA - pair.enterVelocityB;
    } else {
        collision.relativeVelocity = velocityOf(other.fixture_) - velocityOf(self.fixture_);
    }
    if (manifold != nullptr && pair.contact != nullptr) {
        // Box2D's normal points from fixture A to fixture B, while hooks expect it to point from
        // the other collider to the receiver. With the ground as A and a ball resting on it as B,
        // the normal is (0, 1): the ball gets it as it is and the ground gets (0, -1). The contact
        // is asked for its order, since a rebuilt fixture may come back with the sides swapped
        // relative to `pair.a`.
        const bool selfIsA = colliderOf(pair.contact->GetFixtureA()) == &self;
        const Vec2 normal = selfIsA ? -toVec2(manifold->normal) : toVec2(manifold->normal);
        collision.contactCount =
            std::min(pair.contact->GetManifold()->pointCount, Collision2D::kMaxContacts);
        for (int k = 0; k < collision.contactCount; ++k) {
            const auto at = static_cast<std::size_t>(k);
            collision.contacts[at] = {toVec2(manifold->points[k]), normal,
                                      manifold->separations[k]};
        }
    }
    forEachReceiver(self, hookOf(false, phase), [&](Component& receiver) {
        switch (phase) {
            case Phase::Enter:
                receiver.onCollisionEnter2D(collision);
                break;
            case Phase::Stay:
                receiver.onCollisionStay2D(collision);
                break;
            case Phase::Exit:
                receiver.onCollisionExit2D(collision);
                break;
        }
    });
}

Physics2D::Physics2D(World& world) : WorldSystem(world), impl_(std::make_unique<Impl>(*this)) {}

// Defined here, where `Impl` is a complete type, so that the smart pointer can delete it.
Physics2D::~Physics2D() = default;

Vec2 Physics2D::gravity() const {
    return toVec2(impl_->world.GetGravity());
}

void Physics2D::setGravity(Vec2 gravity) {
    impl_->world.SetGravity(toB2(gravity));
}

// Changes both masks so that the table stays symmetric: ignoring layers 3 and 5 clears bit 5 of
// entry 3 and bit 3 of entry 5. A layer may also be paired with itself.
void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) {
        logWarning("physics: ignoreLayerCollision needs layers 0-31, got " + std::to_string(a) +
                   " and " + std::to_string(b) + "; ignored");
        return;
    }
    auto& masks = impl_->layerMasks;
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    if (ignore) {
        masks[ia] &= ~layerBit(b);
        masks[ib] &= ~layerBit(a);
    } else {
        masks[ia] |= layerBit(b);
        masks[ib] |= layerBit(a);
    }
    // Box2D does not filter a contact again once it exists. `Refilter` marks the contacts so that
    // the next step applies the new masks to colliders that are already touching.
    for (Collider2D* collider : impl_->colliders) {
        if (collider->fixture_ != nullptr) {
            collider->fixture_->Refilter();
        }
    }
}

bool Physics2D::getIgnoreLayerCollision(int a, int b) const {
    if (!validLayer(a) || !validLayer(b)) {
        logWarning("physics: getIgnoreLayerCollision needs layers 0-31, got " + std::to_string(a) +
                   " and " + std::to_string(b));
        return false;
    }
    return !impl_->layersCollide(a, b);
}

Collider2D* Physics2D::overlapCircle(Vec2 point, float radius, std::uint32_t layerMask) {
    // Written as a negation so that NaN, which fails every comparison, is turned away along with
    // negative values.
    if (!(radius >= 0.0f)) {
        logWarning("physics: overlapCircle radius must be 0 or more, got " +
                   std::to_string(radius));
        return nullptr;
    }
    // Lets the query see what game code moved since the last step or query.
    syncTransforms();
    CircleQuery query;
    query.circle.m_p = toB2(point);
    query.circle.m_radius = radius;
    query.layerMask = layerMask;
    b2AABB box;
    // The square around the circle picks the candidates: a point of (2, 3) with radius 0.5 gives
    // (1.5, 2.5) to (2.5, 3.5).
    box.lowerBound = {point.x - radius, point.y - radius};
    box.upperBound = {point.x + radius, point.y + radius};
    impl_->world.QueryAABB(&query, box);
    return query.first;
}

void Physics2D::overlapCircleAll(Vec2 point, float radius, std::uint32_t layerMask,
                                 std::vector<Collider2D*>& results) {
    // Cleared before the radius check, so a refused call leaves an empty list and not the hits of
    // an earlier one. A collider has at most one fixture and so appears at most once.
    results.clear();
    if (!(radius >= 0.0f)) {
        logWarning("physics: overlapCircleAll radius must be 0 or more, got " +
                   std::to_string(radius));
        return;
    }
    syncTransforms();
    CircleQuery query;
    query.circle.m_p = toB2(point);
    query.circle.m_radius = radius;
    query.layerMask = layerMask;
    query.all = &results;
    b2AABB box;
    box.lowerBound = {point.x - radius, point.y - radius};
    box.upperBound = {point.x + radius, point.y + radius};
    impl_->world.QueryAABB(&query, box);
}

// Stops the build if the constant in the public header and Box2D's polygon radius ever differ.
static_assert(Physics2D::kPolygonSkin == b2_polygonRadius);

// The returned box leaves out colliders that are being destroyed, while `each` still lists theirs,
// so the two may cover different sets. The result is empty when no remaining collider is on the
// masked layers.
std::optional<Bounds2D> Physics2D::boundsOf(std::uint32_t layerMask, std::vector<Bounds2D>* each) {
    syncTransforms();
    if (each != nullptr) {
        each->clear();
    }
    std::optional<Bounds2D> all;
    for (Collider2D* collider : impl_->colliders) {
        if ((layerMask & layerBit(collider->gameObject().layer())) == 0) {
            continue;
        }
        const bool destroyed = leaving(*collider);
        if (destroyed && each == nullptr) {
            continue;
        }
        // What bounds() does, without finding this system again for every collider.
        syncCollider(*collider);
        const Bounds2D box = collider->simulatedBounds();
        if (each != nullptr) {
            each->push_back(box);
        }
        if (destroyed) {
            continue;
        }
        if (!all) {
            all = box;
            continue;
        }
        // Grows the box to hold both: (0, 0)-(1, 1) joined with (3, -2)-(4, 0.5) gives (0, -2)-(4,
        // 1).
        all->min = {std::min(all->min.x, box.min.x), std::min(all->min.y, box.min.y)};
        all->max = {std::max(all->max.x, box.max.x), std::max(all->max.y, box.max.y)};
    }
    return all;
}

std::size_t Physics2D::colliderCount() const {
    return impl_->colliders.size();
}

std::size_t Physics2D::rigidbodyCount() const {
    return impl_->rigidbodies.size();
}

void Physics2D::syncTransforms() {
    // Most queries (a trajectory preview makes dozens a frame) come with nothing moved since
    // the last one.
    const std::uint64_t changes = world().placementChanges();
    // `syncedChanges` starts with all bits set, a value a counter that starts low does not reach
    // in practice, so the first call does the full walk.
    if (changes == impl_->syncedChanges) {
        return;
    }
    impl_->syncedChanges = changes;
    for (Rigidbody2D* body : impl_->rigidbodies) {
        syncBody(*body);
    }
    // Rebuilding may re-home a collider but never adds or removes one from the list.
    for (std::size_t i = 0; i < impl_->colliders.size(); ++i) {
        syncCollider(*impl_->colliders[i]);
    }
}

void Physics2D::physicsStep(float seconds) {
    // Besides having nothing to simulate, a step of zero would divide the move distances below by
    // zero.
    if (seconds <= 0.0f) {
        return;
    }
    impl_->compactPairs();
    syncTransforms();
    for (Rigidbody2D* rigidbody : impl_->rigidbodies) {
        if (rigidbody->hasMoveTarget_) {
            b2Body* body = rigidbody->body_;
            // A requested move is made as a velocity that covers the distance in this one step, so
            // the body pushes what is in its way instead of jumping past it. A target 0.5 m away
            // with a step of 0.02 s gives 25 m/s. The real velocity is kept aside and put back
            // after the step.
            rigidbody->velocityBeforeMove_ = toVec2(body->GetLinearVelocity());
            body->SetLinearVelocity(
                toB2((rigidbody->moveTarget_ - toVec2(body->GetPosition())) / seconds));
        }
    }
    for (Rigidbody2D* rigidbody : impl_->rigidbodies) {
        // Taken after the sync, so a jump made by game code is already in the starting pose and
        // the recorded motion covers just what the simulation did.
        rigidbody->stepStart_ = toVec2(rigidbody->body_->GetPosition());
        rigidbody->stepStartRotation_ = rigidbody->body_->GetAngle() / kDegToRad;
    }
    impl_->world.Step(seconds, kVelocityIterations, kPositionIterations);
    // Checked before the write-back below. If it holds, the poses written there are the only
    // changes since the last sync, and the counter can be moved past them; otherwise it stays
    // behind and the next sync does the full walk.
    const bool inSync = world().placementChanges() == impl_->syncedChanges;
    for (Rigidbody2D* rigidbody : impl_->rigidbodies) {
        b2Body* body = rigidbody->body_;
        // Reset ahead of the `continue` below, because the collider loop adds this value for
        // static and disabled bodies too; a leftover from an earlier step would throw off their
        // chain sums.
        rigidbody->writtenBack_ = 0;
        if (rigidbody->hasMoveTarget_) {
            // Box2D caps one step's travel (b2_maxTranslation); a longer move finishes here.
            body->SetTransform(toB2(rigidbody->moveTarget_), body->GetAngle());
            body->SetLinearVelocity(toB2(rigidbody->velocityBeforeMove_));
            rigidbody->hasMoveTarget_ = false;
        }
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) {
            if (rigidbody->interpolation_ == RigidbodyInterpolation2D::Interpolate) {
                world().system<PoseInterpolation>().forget(rigidbody->transform());
            }
            continue;
        }
        Transform& transform = rigidbody->transform();
        const std::uint64_t before = transform.version();
        const b2Vec2 at = body->GetPosition();
        transform.setPosition({at.x, at.y, transform.position().z});
        transform.setRotation(body->GetAngle() / kDegToRad);
        // Read back from the transform and not from the body: converting to local values and back
        // can round. `syncBody` compares with what the transform returns, and a tiny difference
        // would look like a move by game code.
        rigidbody->syncedPosition_ = transform.position().xy();
        rigidbody->syncedRotation_ = transform.rotation();
        rigidbody->writtenBack_ = transform.version() - before;
        rigidbody->syncedChain_ += rigidbody->writtenBack_;
        if (rigidbody->interpolation_ == RigidbodyInterpolation2D::Interpolate) {
            world().system<PoseInterpolation>().record(
                transform, rigidbody->stepStart_, rigidbody->stepStartRotation_,
                rigidbody->syncedPosition_, rigidbody->syncedRotation_);
        }
    }
    // Writing the bodies back is no move by game code: the colliders riding them stay in
    // sync, so the next step skips them unless something else moved.
    for (Collider2D* collider : impl_->colliders) {
        // If the write-back raised the body's transform by 2, a collider whose sum was 12 now has
        // 14 both stored and actual, and `syncCollider` passes over it.
        if (collider->attached_ != nullptr) {
            collider->syncedChain_ += collider->attached_->writtenBack_;
        }
    }
    if (inSync) {
        impl_->syncedChanges = world().placementChanges();
    }
    // Hooks come last because they may add or remove bodies and colliders, which would disturb the
    // loops above. By now the transforms also hold the poses of this step.
    impl_->detectKinematicTriggers();
    impl_->deliverContacts();
}

void Physics2D::addRigidbody(Rigidbody2D& rigidbody) {
    assert(rigidbody.body_ == nullptr);
    assert(!impl_->world.IsLocked());
    Transform& transform = rigidbody.transform();
    b2BodyDef def;
    def.type = rigidbody.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rigidbody.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                   : b2_staticBody;
    rigidbody.syncedPosition_ = transform.position().xy();
    rigidbody.syncedRotation_ = transform.rotation();
    rigidbody.syncedChain_ = chainVersion(transform);
    def.position = toB2(rigidbody.syncedPosition_);
    def.angle = rigidbody.syncedRotation_ * kDegToRad;
    // `removeRigidbody` saves the velocities in these fields, so a rigidbody that is taken out and
    // put back carries on at its old speed.
    def.linearVelocity = toB2(rigidbody.pendingVelocity_);
    def.angularVelocity = rigidbody.pendingAngularVelocity_ * kDegToRad;
    def.gravityScale = rigidbody.gravityScale_;
    def.fixedRotation = rigidbody.freezeRotation_;
    def.enabled = rigidbody.simulated_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rigidbody);
    // Must be set before the loop below, as `findAttachedRigidbody` passes over rigidbodies
    // without a body.
    rigidbody.body_ = impl_->world.CreateBody(&def);
    impl_->rigidbodies.push_back(&rigidbody);
    for (std::size_t i = 0; i < impl_->colliders.size(); ++i) {
        // Takes over colliders further down that were static or rode on a rigidbody higher up. The
        // search decides, so a collider with a nearer rigidbody of its own stays with that one.
        Collider2D& collider = *impl_->colliders[i];
        if (collider.attached_ != &rigidbody && collider.transform().isChildOf(transform) &&
            findAttachedRigidbody(collider) == &rigidbody) {
            rebuildCollider(collider);
        }
    }
    applyMass(rigidbody);
}

void Physics2D::removeRigidbody(Rigidbody2D& rigidbody) {
    if (rigidbody.body_ == nullptr) {
        return;
    }
    assert(!impl_->world.IsLocked());
    std::vector<Collider2D*>& rehomed = impl_->rehomed;
    rehomed.clear();
    for (Collider2D* collider : impl_->colliders) {
        if (collider->attached_ == &rigidbody) {
            // The fixtures go with the body; the colliders find a new home below.
            collider->fixture_ = nullptr;
            // Cleared before the rebuild, which would otherwise treat this rigidbody as the
            // previous owner and work out its mass again.
            collider->attached_ = nullptr;
            rehomed.push_back(collider);
        }
    }
    if (auto* poses = world().findSystem<PoseInterpolation>()) {
        poses->forget(rigidbody.transform());
    }
    // Has to be read before the body is destroyed.
    rigidbody.pendingVelocity_ = toVec2(rigidbody.body_->GetLinearVelocity());
    rigidbody.pendingAngularVelocity_ = rigidbody.body_->GetAngularVelocity() / kDegToRad;
    impl_->world.DestroyBody(rigidbody.body_);
    rigidbody.body_ = nullptr;
    std::erase(impl_->rigidbodies, &rigidbody);
    // Runs after `body_` was cleared, so the search finds the next rigidbody up or none, and in
    // that case the collider gets a static body of its own. Inactive or dying colliders are left
    // without a fixture.
    for (std::size_t i = 0; i < rehomed.size(); ++i) {
        Collider2D* collider = rehomed[i];
        if (collider->isActiveAndEnabled() && !collider->gameObject().isDestroying()) {
            rebuildCollider(*collider);
        }
    }
    rehomed.clear();
}

void Physics2D::applyMass(Rigidbody2D& rigidbody) {
    b2Body* body = rigidbody.body_;
    if (body == nullptr || body->GetType() != b2_dynamicBody) {
        return;
    }
    // Fixtures have density 1 only to shape the inertia; the mass is the rigidbody's own.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // Without mass from fixtures there is nothing to scale, and the inertia is set to zero instead
    // of dividing by zero.
    data.I = data.mass > 0.0f ? data.I * rigidbody.mass_ / data.mass : 0.0f;
    data.mass = rigidbody.mass_;
    body->SetMassData(&data);
}

void Physics2D::addCollider(Collider2D& collider) {
    assert(!collider.registered_);
    collider.registered_ = true;
    impl_->colliders.push_back(&collider);
    rebuildCollider(collider);
}

// The order matters. Destroying the fixture first lets `EndContact` clear the contact pointers in
// the pairs, and the collider is out of the list before the Exit hooks run, so those hooks already
// see the world without it.
void Physics2D::removeCollider(Collider2D& collider) {
    if (!collider.registered_) {
        return;
    }
    assert(!impl_->world.IsLocked());
    if (collider.fixture_ != nullptr) {
        collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
        collider.fixture_ = nullptr;
    }
    if (collider.ownBody_ != nullptr) {
        impl_->world.DestroyBody(collider.ownBody_);
        collider.ownBody_ = nullptr;
    }
    // Cleared before the hooks, so a second removal from inside one of them returns at once.
    collider.registered_ = false;
    std::erase(impl_->colliders, &collider);
    // The rigidbody stays attached while Exit goes out, so its object hears it too.
    impl_->endPairsOf(collider);
    Rigidbody2D* previous = collider.attached_;
    collider.attached_ = nullptr;
    if (previous != nullptr) {
        // The remaining shapes give another inertia and centre of mass.
        applyMass(*previous);
    }
}

// The nearest one wins, starting with the collider's own object. A rigidbody that has no Box2D
// body at the moment is passed over as if it were not there.
Rigidbody2D* Physics2D::findAttachedRigidbody(Collider2D& collider) const {
    for (Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        if (auto* rigidbody = t->gameObject().getComponent<Rigidbody2D>();
            rigidbody != nullptr && rigidbody->body_ != nullptr) {
            return rigidbody;
        }
    }
    return nullptr;
}

namespace {

Vec2 scaled(Vec2 v, Vec2 scale) {
    return {v.x * scale.x, v.y * scale.y};
}

}  // namespace

// The pose in the body's frame comes from the local transforms between the collider and
// its rigidbody, not from world positions, so it stays bit-identical while nothing moves
// locally and the fixture is not rebuilt on every step of a moving body.
Collider2D::Placement Physics2D::placementOf(Collider2D& collider,
                                             const Rigidbody2D* rigidbody) const {
    Collider2D::Placement placement;
    const Vec3 lossy = collider.transform().lossyScale();
    placement.scale = {lossy.x, lossy.y};
    // A static collider's own body carries its position and rotation, so scale is the one thing
    // that can force a rebuild.
    if (rigidbody == nullptr) {
        return placement;
    }
    const Transform* top = &rigidbody->transform();
    Vec2 position;
    float rotation = 0.0f;
    // Works upwards, taking a point through the scale, rotation and position of one level at a
    // time. A collider at (1, 0) under an object with scale 2, rotation 90 degrees and position
    // (0, 3) goes from (1, 0) to (2, 0), to (0, 2), to (0, 5), with a rotation of 90.
    for (const Transform* t = &collider.transform(); t != top && t != nullptr; t = t->parent()) {
        const Vec3 scale = t->localScale();
        position = rotated(scaled(position, {scale.x, scale.y}), t->localRotation()) +
                   t->localPosition().xy();
        rotation += t->localRotation();
    }
    // The rigidbody's own scale is applied because a Box2D body has none. Its position and
    // rotation are left out, as the body supplies those.
    const Vec3 topScale = top->lossyScale();
    placement.position = scaled(position, {topScale.x, topScale.y});
    placement.rotation = rotation;
    return placement;
}

// Makes the fixture anew from the current outline, scale and owner. It is also where a collider
// moves from one body to another. What it stores about the transform is what `syncCollider` later
// compares with, and this is stored even when no fixture results, so a collider too small to
// simulate is not rebuilt on every sync.
void Physics2D::rebuildCollider(Collider2D& collider) {
    assert(collider.registered_);
    assert(!impl_->world.IsLocked());
    if (collider.fixture_ != nullptr) {
        collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
        collider.fixture_ = nullptr;
    }
    Rigidbody2D* previous = collider.attached_;
    Rigidbody2D* rigidbody = findAttachedRigidbody(collider);
    b2Body* body = nullptr;
    if (rigidbody != nullptr) {
        // The static body is needed only while there is no rigidbody; a collider has one or the
        // other.
        if (collider.ownBody_ != nullptr) {
            impl_->world.DestroyBody(collider.ownBody_);
            collider.ownBody_ = nullptr;
        }
        body = rigidbody->body_;
    } else {
        const Transform& transform = collider.transform();
        collider.syncedPosition_ = transform.position().xy();
        collider.syncedRotation_ = transform.rotation();
        if (collider.ownBody_ == nullptr) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = toB2(collider.syncedPosition_);
            def.angle = collider.syncedRotation_ * kDegToRad;
            collider.ownBody_ = impl_->world.CreateBody(&def);
        } else {
            collider.ownBody_->SetTransform(toB2(collider.syncedPosition_),
                                            collider.syncedRotation_ * kDegToRad);
        }
        body = collider.ownBody_;
    }
    collider.attached_ = rigidbody;
    collider.placement_ = placementOf(collider, rigidbody);
    collider.syncedLayer_ = collider.gameObject().layer();
    collider.syncedHierarchy_ = collider.transform().hierarchyVersion();
    collider.syncedChain_ = chainVersion(collider.transform());

    const Collider2D::Placement& placement = collider.placement_;
    const Collider2D::Outline outline = collider.outline();
    // A mirrored object has a negative scale, but extents must be positive. With scale (-2, 1),
    // size (1, 1) and offset (0.5, 0), the half size is (1, 0.5), while the centre uses the signed
    // scale and lands at x = -1.
    const Vec2 size{std::abs(placement.scale.x), std::abs(placement.scale.y)};
    const Vec2 center =
        placement.position + rotated(scaled(collider.offset_, placement.scale), placement.rotation);
    // Both shapes live until the end of the function because `def.shape` points at one of them;
    // `CreateFixture` makes its own copy.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (outline.circle) {
        circle.m_p = toB2(center);
        // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 with scale (2,
        // 3) gives 1.5.
        circle.m_radius = outline.radius * std::max(size.x, size.y);
        def.shape = &circle;
    } else {
        const Vec2 half = scaled(outline.size, size) * 0.5f;
        // Shapes thinner than Box2D's tolerance cannot be simulated; a collider scaled to
        // (nearly) nothing simply takes no part until it grows again.
        if (half.x >= b2_linearSlop && half.y >= b2_linearSlop) {
            box.SetAsBox(half.x, half.y, toB2(center), placement.rotation * kDegToRad);
            def.shape = &box;
        }
    }
    // For a box, `m_radius` is Box2D's polygon skin and passes; the test is there for circles with
    // next to no radius. When it fails, `fixture_` stays null.
    if (def.shape != nullptr && def.shape->m_radius >= b2_linearSlop) {
        // Given to triggers as well, so they too shape the body's inertia and centre of mass.
        def.density = 1.0f;
        def.friction = collider.friction_;
        def.restitution = collider.bounciness_;
        def.isSensor = collider.isTrigger_;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        collider.fixture_ = body->CreateFixture(&def);
    }
    // The body that lost the shape needs its mass worked out again, as does the one that gained
    // it.
    if (previous != nullptr && previous != rigidbody) {
        applyMass(*previous);
    }
    if (rigidbody != nullptr) {
        applyMass(*rigidbody);
    }
}

void Physics2D::syncBody(Rigidbody2D& rigidbody) {
    b2Body* body = rigidbody.body_;
    if (body == nullptr) {
        return;
    }
    const Transform& transform = rigidbody.transform();
    if (const std::uint64_t chain = chainVersion(transform); chain != rigidbody.syncedChain_) {
        rigidbody.syncedChain_ = chain;
    } else {
        return;
    }
    const Vec2 position = transform.position().xy();
    const float rotation = transform.rotation();
    // The chain sum also changes when just a scale changed, so the pose itself is compared before
    // the body is touched. `SetTransform` is a jump: it leaves the velocity as it was.
    if (position != rigidbody.syncedPosition_ || rotation != rigidbody.syncedRotation_) {
        body->SetTransform(toB2(position), rotation * kDegToRad);
        rigidbody.syncedPosition_ = position;
        rigidbody.syncedRotation_ = rotation;
    }
}

// Only a change of parent up the chain can give the collider another rigidbody, and only a
// change of some transform up the chain can move or reshape it; the versions tell both
// without a search or any arithmetic for what stood still.
void Physics2D::syncCollider(Collider2D& collider) {
    if (!collider.registered_) {
        return;
    }
    const Transform& transform = collider.transform();
    if (transform.hierarchyVersion() != collider.syncedHierarchy_) {
        collider.syncedHierarchy_ = transform.hierarchyVersion();
        // A new parent may still lead to the same rigidbody; the checks below then handle a
        // changed pose or scale.
        if (findAttachedRigidbody(collider) != collider.attached_) {
            rebuildCollider(collider);
            // The rebuild has refreshed the stored versions, placement and layer, so there is
            // nothing left to compare.
            return;
        }
    }
    if (const std::uint64_t chain = chainVersion(transform); chain != collider.syncedChain_) {
        collider.syncedChain_ = chain;
        if (collider.attached_ != nullptr) {
            // Makes the result right when this collider is synced by itself, outside the pass in
            // `syncTransforms` that handles bodies first.
            syncBody(*collider.attached_);
        } else if (collider.ownBody_ != nullptr) {
            const Vec2 position = transform.position().xy();
            const float rotation = transform.rotation();
            if (position != collider.syncedPosition_ || rotation != collider.syncedRotation_) {
                collider.ownBody_->SetTransform(toB2(position), rotation * kDegToRad);
                collider.syncedPosition_ = position;
                collider.syncedRotation_ = rotation;
            }
        }
        // A rigidbody that merely moved leaves this equal and its fixtures ride along. A changed
        // scale, or a local move between the collider and its rigidbody, does not, and needs a new
        // shape.
        if (!(placementOf(collider, collider.attached_) == collider.placement_)) {
            rebuildCollider(collider);
            return;
        }
    }
    // Stands apart from the version checks because a layer is no part of the transform.
    if (const int layer = collider.gameObject().layer(); layer != collider.syncedLayer_) {
        collider.syncedLayer_ = layer;
        if (collider.fixture_ != nullptr) {
            collider.fixture_->Refilter();
        }
    }
}

}  // namespace leap
