#pragma once

#include <cstddef>
#include <vector>

namespace leap {

class Component;

/// The components one frame hook goes to (start, update, late update, fixed update): those
/// active and enabled, in the order they were added to their objects. Members may come and
/// go while a pass walks the list, as hooks enable and disable others: one that joins ahead
/// of the pass is reached in it, one that joins behind it is not, and one that leaves is
/// skipped, exactly as a list of every component walked by index would behave.
class HookList final {
public:
    /// `bit` marks membership of this list in `Component::hookLists_`.
    explicit HookList(unsigned bit) : bit_(bit) {}

    void add(Component& component);
    void remove(Component& component);
    /// Calls `visit(Component&)` for each member, in order.
    template <class Visit>
    void forEach(Visit&& visit);
    /// Lets go of members being destroyed, before they are freed.
    void forgetDestroyed();

private:
    bool isMember(const Component& component) const;
    void compact();

    unsigned bit_;
    // Members and, until the next compaction, former members that are still alive.
    std::vector<Component*> entries_;
    std::size_t cursor_ = 0;
    bool walking_ = false;
    bool holes_ = false;
};

template <class Visit>
void HookList::forEach(Visit&& visit) {
    walking_ = true;
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
        Component* component = entries_[cursor_];
        if (isMember(*component)) {
            visit(*component);
        }
    }
    walking_ = false;
    compact();
}

}  // namespace leap
