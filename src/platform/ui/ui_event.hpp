#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace leap {

/// Identifies one listener of a `UiEvent`, for `removeListener`. 0 is never used.
using ListenerId = std::uint64_t;

/// A list of callbacks a control calls when something happens (a click, a value change).
/// Listeners run in the order they were added. While the event is being invoked, listeners
/// added are kept for the next invocation, and listeners removed do not run if they have
/// not yet. Invoking does not allocate.
template <class... Args>
class UiEvent final {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    /// Adds `listener`; the id removes it again.
    ListenerId addListener(std::function<void(Args...)> listener) {
        const ListenerId id = ++lastId_;
        (depth_ > 0 ? pending_ : entries_).push_back({id, std::move(listener)});
        return id;
    }
    /// Removes the listener with `id`; unknown ids are ignored.
    void removeListener(ListenerId id) {
        for (std::vector<Entry>* list : {&entries_, &pending_}) {
            for (Entry& entry : *list) {
                if (entry.id == id) {
                    entry.id = 0;
                }
            }
        }
        settle();
    }
    void removeAllListeners() {
        for (std::vector<Entry>* list : {&entries_, &pending_}) {
            for (Entry& entry : *list) {
                entry.id = 0;
            }
        }
        settle();
    }
    std::size_t listenerCount() const {
        std::size_t count = 0;
        for (const std::vector<Entry>* list : {&entries_, &pending_}) {
            for (const Entry& entry : *list) {
                count += entry.id != 0 ? 1 : 0;
            }
        }
        return count;
    }

    /// Calls every listener present when the invocation began.
    void invoke(Args... args) {
        // The list does not change shape while it is walked: additions wait in `pending_`
        // and removals only clear the id.
        ++depth_;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].id != 0) {
                entries_[i].call(args...);
            }
        }
        --depth_;
        settle();
    }

private:
    struct Entry {
        ListenerId id = 0;
        std::function<void(Args...)> call;
    };

    void settle() {
        if (depth_ > 0) {
            return;
        }
        std::erase_if(entries_, [](const Entry& entry) { return entry.id == 0; });
        for (Entry& entry : pending_) {
            if (entry.id != 0) {
                entries_.push_back(std::move(entry));
            }
        }
        pending_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
};

}  // namespace leap
