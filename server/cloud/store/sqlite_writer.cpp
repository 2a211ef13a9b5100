#include "cloud/store/sqlite_writer.hpp"

#include <future>

#include "cloud/store/cloud_store.hpp"

namespace leap::cloud {

namespace {

/// Writes in one transaction at most; more wait for the next one.
constexpr std::size_t kMaxBatch = 256;

}  // namespace

struct SqliteWriter::Job {
    // Borrowed, not copied: it stays valid because run() blocks until the promise is settled.
    const std::function<void(SqliteDb&)>* work = nullptr;
    std::exception_ptr failure;
    std::promise<void> done;
};

// thread_ is declared last, so the mutex, queue and flag exist before loop() starts.
SqliteWriter::SqliteWriter(const std::filesystem::path& file)
    : db_(file), thread_([this] { loop(); }) {}

SqliteWriter::~SqliteWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SqliteWriter::run(const std::function<void(SqliteDb&)>& work) {
    auto job = std::make_shared<Job>();
    job->work = &work;
    std::future<void> done = job->done.get_future();
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            throw StoreError("sqlite: the store is closing");
        }
        queue_.push_back(job);
    }
    wake_.notify_one();
    done.get();
}

void SqliteWriter::loop() {
    while (true) {
        std::deque<std::shared_ptr<Job>> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // An empty queue here means stopping, so jobs queued before the stop are still
            // committed.
            if (queue_.empty()) {
                return;
            }
            while (!queue_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        // The mutex is free by now, so jobs arriving during the commit form the next batch; 300
        // waiting jobs go as 256 and 44.
        commitBatch(batch);
    }
}

void SqliteWriter::commitBatch(std::deque<std::shared_ptr<Job>>& batch) {
    try {
        db_.exec("BEGIN IMMEDIATE");
    } catch (...) {
        for (const auto& job : batch) {
            job->done.set_exception(std::current_exception());
        }
        return;
    }
    for (const auto& job : batch) {
        try {
            db_.exec("SAVEPOINT job");
            (*job->work)(db_);
            db_.exec("RELEASE job");
        } catch (...) {
            job->failure = std::current_exception();
            try {
                db_.exec("ROLLBACK TO job; RELEASE job");
            } catch (...) {
                // The transaction is gone as a whole; the commit below reports it.
            }
        }
    }
    try {
        db_.exec("COMMIT");
    } catch (...) {
        const std::exception_ptr commitFailure = std::current_exception();
        try {
            db_.exec("ROLLBACK");
        } catch (...) {
            // Nothing left to undo.
        }
        try {
            // A full disk: fold the log into the file and cut it to nothing, which gives
            // back what it held once the file has room for its pages.
            db_.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        } catch (...) {
            // Still no room; the next commit tries again.
        }
        for (const auto& job : batch) {
            job->done.set_exception(job->failure ? job->failure : commitFailure);
        }
        return;
    }
    for (const auto& job : batch) {
        if (job->failure) {
            job->done.set_exception(job->failure);
        } else {
            job->done.set_value();
        }
    }
}

}  // namespace leap::cloud
