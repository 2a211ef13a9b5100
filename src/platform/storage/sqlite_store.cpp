/*
 * Serves reads and writes from a table in memory and turns each write into a numbered change on a
 * queue, which a writer thread drains in batches into the database file. The setters update
 * values_ first and then call enqueue; writeLoop swaps the queue out under mutex_, commits with
 * the mutex released and then publishes the last number committed. waitForDurability compares that
 * number with the newest one queued. The thread runs only when the file was opened, loaded and can
 * be written.
 */
#include "platform/storage/sqlite_store.hpp"

#include <chrono>
#include <iterator>
#include <string>

#include "platform/engine/log.hpp"

namespace leap {

SqliteStore::SqliteStore(const std::filesystem::path& directory, std::string_view fileName)
    : file_(directory, fileName) {
    const bool loaded = file_.isOpen() && file_.loadInto(values_);
    if (loaded && file_.isReadOnly()) {
        readOnly_ = true;
        logError("store: " + file_.path().string() +
                 " can only be read; the saved game is played, but progress made in this "
                 "session will not be saved");
        return;
    }
    persistent_ = loaded;
    if (!persistent_) {
        // A fresh table, so that nothing a failed load put into values_ is served.
        values_ = MemoryStore();
        logError("store: cannot use " + file_.path().string() +
                 "; saved data is kept in memory for this session");
        return;
    }
    pending_.reserve(kQueueRoom);
    committing_.reserve(kQueueRoom);
    // Started last, because the loop uses both queues at once and their room must be reserved
    // before it runs.
    writer_ = std::thread([this] { writeLoop(); });
}

SqliteStore::~SqliteStore() {
    if (!writer_.joinable()) {
        return;
    }
    {
        // Set under the mutex, or the writer could test its condition, miss the change and sleep
        // through the notification.
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

std::int32_t SqliteStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return values_.getInt(key, defaultValue);
}

std::string SqliteStore::getText(std::string_view key, std::string_view defaultValue) const {
    return values_.getText(key, defaultValue);
}

bool SqliteStore::setInt(std::string_view key, std::int32_t value) {
    values_.setInt(key, value);
    enqueue(StoreChange::Kind::Int, key, value, {});
    return true;
}

bool SqliteStore::setText(std::string_view key, std::string_view value) {
    values_.setText(key, value);
    enqueue(StoreChange::Kind::Text, key, 0, value);
    return true;
}

bool SqliteStore::remove(std::string_view key) {
    values_.remove(key);
    enqueue(StoreChange::Kind::Remove, key, 0, {});
    return true;
}

std::vector<StoreEntry> SqliteStore::entries() const {
    return values_.entries();
}

void SqliteStore::enqueue(StoreChange::Kind kind, std::string_view key, std::int32_t intValue,
                          std::string_view textValue) {
    if (!persistent_) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        StoreChange& change = pending_.emplace_back();
        change.kind = kind;
        change.key.assign(key);
        change.intValue = intValue;
        change.textValue.assign(textValue);
        // The first write gets 1, so a committedSequence_ of 0 means that nothing is committed
        // yet.
        change.sequence = ++lastSequence_;
    }
    changed_.notify_one();
}

bool SqliteStore::waitForDurability() {
    if (!persistent_) {
        return false;
    }
    std::unique_lock lock(mutex_);
    // With 7 queued last and 5 committed, the wait ends at 7 or at the next failed commit. False
    // after a failure means not on disk yet: the changes are still queued for another try.
    const std::uint64_t target = lastSequence_;
    const std::uint64_t failuresBefore = failedCommits_;
    committed_.wait(
        lock, [&] { return committedSequence_ >= target || failedCommits_ != failuresBefore; });
    return committedSequence_ >= target;
}

void SqliteStore::writeLoop() {
    std::unique_lock lock(mutex_);
    int closingTries = kClosingTries;
    int failuresInARow = 0;
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !pending_.empty(); });
        // The wait ends with an empty queue only when closing_ is set, so the thread leaves after
        // the last change is written.
        if (pending_.empty()) {
            return;
        }
        // Everything written while the last commit ran goes in this one.
        committing_.swap(pending_);
        // Released during the commit, so enqueue never waits for the disk.
        lock.unlock();
        const bool written = file_.commit(committing_, failuresInARow > 0);
        lock.lock();
        if (written) {
            committedSequence_ = committing_.back().sequence;
            committing_.clear();
            if (failuresInARow > 0) {
                logWarning("store: saved to " + file_.path().string() + " again after " +
                           std::to_string(failuresInARow) + " failed tries");
            }
            failuresInARow = 0;
            committed_.notify_all();
            continue;
        }
        ++failedCommits_;
        ++failuresInARow;
        // The refused changes stay ahead of those written since.
        pending_.insert(pending_.begin(), std::make_move_iterator(committing_.begin()),
                        std::make_move_iterator(committing_.end()));
        // The moved-from changes must go, or the next swap would hand them to pending_ as new
        // writes.
        committing_.clear();
        committed_.notify_all();
        // Only failures seen while closing count, so earlier ones don't use up the closing tries.
        if (closing_ && --closingTries <= 0) {
            logError("store: " + std::to_string(pending_.size()) +
                     " changes could not be saved to " + file_.path().string() + " and are lost");
            pending_.clear();
            return;
        }
        // A new write or the closing notification cuts this pause short.
        changed_.wait_for(lock, std::chrono::milliseconds(kRetryMilliseconds));
    }
}

}  // namespace leap
