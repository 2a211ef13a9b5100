/*
 * A component for tests that overrides the collision and trigger hooks and appends one text entry
 * per call, in order of arrival, so a test can compare a whole history at once. Collision calls
 * also keep their Collision2D for closer checks. Two query methods sum up the history without
 * changing it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/collision_2d.hpp"

namespace leap::test {

/// Records every contact hook its object receives as "<hook>:<other object's name>".
class ContactRecorder final : public Component {
public:
    void onCollisionEnter2D(const Collision2D& c) override { add("CollisionEnter", c); }
    void onCollisionStay2D(const Collision2D& c) override { add("CollisionStay", c); }
    void onCollisionExit2D(const Collision2D& c) override { add("CollisionExit", c); }
    void onTriggerEnter2D(Collider2D& other) override { add("TriggerEnter", other); }
    void onTriggerStay2D(Collider2D& other) override { add("TriggerStay", other); }
    void onTriggerExit2D(Collider2D& other) override { add("TriggerExit", other); }

    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) {
            // rfind from position 0 is a prefix test, and the added colon makes the whole hook
            // name match, whatever the other object is called.
            n += e.rfind(event + ":", 0) == 0 ? 1 : 0;
        }
        return n;
    }
    /// Hook names only, in order, with consecutive repeats of Stay folded into one.
    std::vector<std::string> folded() const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            // An entry is dropped only if it is a Stay equal to the one before it, name included.
            // Enter, Stay, Stay, Exit becomes Enter, Stay, Exit, while a doubled Enter or Exit
            // remains visible.
            if (out.empty() || out.back() != e || e.find("Stay") == std::string::npos) {
                out.push_back(e);
            }
        }
        return out;
    }

    // The names are copied into the text, so entries stay readable after the other object is
    // destroyed.
    std::vector<std::string> events;
    // Trigger hooks add nothing here, so an index into this list need not match the same index in
    // events.
    std::vector<Collision2D> collisions;

private:
    void add(const char* hook, const Collision2D& c) {
        events.push_back(std::string(hook) + ":" + c.gameObject->name());
        collisions.push_back(c);
    }
    void add(const char* hook, Collider2D& other) {
        events.push_back(std::string(hook) + ":" + other.gameObject().name());
    }
};

}  // namespace leap::test
