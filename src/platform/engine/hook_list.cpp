/*
 * Keeps components sorted by the order they were added, with a bit in each component marking real
 * membership. Removal clears only the bit and leaves the entry as a hole, so a walk in progress
 * keeps its positions. Holes are erased once no walk is running.
 */
#include "platform/engine/hook_list.hpp"

#include <algorithm>

#include "platform/engine/component.hpp"

namespace leap {

bool HookList::isMember(const Component& component) const {
    return (component.hookLists_ & bit_) != 0;
}

void HookList::add(Component& component) {
    if (isMember(component)) {
        return;
    }
    component.hookLists_ |= bit_;
    const auto position = std::lower_bound(
        entries_.begin(), entries_.end(), component.order_,
        [](const Component* entry, std::uint64_t order) { return entry->order_ < order; });
    if (position != entries_.end() && *position == &component) {
        return;  // a former member still in place
    }
    const auto index = static_cast<std::size_t>(position - entries_.begin());
    entries_.insert(position, &component);
    // Inserting at or before the cursor shifts the current entry right. With the cursor at 2 and
    // an insert at 1, it moves to 3, so the current component is not visited twice.
    if (walking_ && index <= cursor_) {
        ++cursor_;
    }
}

void HookList::remove(Component& component) {
    if (isMember(component)) {
        component.hookLists_ &= ~bit_;
        holes_ = true;
    }
}

void HookList::compact() {
    if (!holes_ || walking_) {
        return;
    }
    std::erase_if(entries_, [this](const Component* entry) { return !isMember(*entry); });
    holes_ = false;
}

void HookList::forgetDestroyed() {
    // Tests the destroy flag, not the bit, so current members go too. It must run between walks,
    // as the cursor is not adjusted.
    std::erase_if(entries_, [](const Component* entry) { return entry->destroyRequested_; });
}

}  // namespace leap
