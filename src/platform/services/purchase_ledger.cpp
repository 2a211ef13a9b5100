/*
 * Keeps receipts and pending purchases in memory and mirrors them to a JSON file. The constructor
 * loads the file through `read`; `recordPurchase` and `acknowledge` change memory first, call
 * `save`, and undo the change if saving fails, so memory does not run ahead of the disk. `save`
 * builds the whole record anew and hands it to `writeDurably`.
 */
#include "platform/services/purchase_ledger.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "platform/engine/log.hpp"

namespace leap {
namespace {

using nlohmann::json;

std::string localTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

/// Writes `text` to `file` durably: beside it first, flushed, renamed over it, and the
/// folder flushed so the rename itself survives a power cut.
bool writeDurably(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path beside = file.string() + ".new";
    const int out = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
        logError("store: cannot write " + beside.string() + ": " + std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    // One write may take only part of the text, so the loop goes on from where it stopped; a
    // signal that interrupts it just means trying again.
    while (written < text.size()) {
        const ssize_t step = ::write(out, text.data() + written, text.size() - written);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            logError("store: cannot write " + beside.string() + ": " + std::strerror(errno));
            ::close(out);
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    // The contents must reach the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    const bool flushed = ::fsync(out) == 0;
    ::close(out);
    if (!flushed || ::rename(beside.c_str(), file.c_str()) != 0) {
        logError("store: cannot save " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace

PurchaseLedger::PurchaseLedger(std::filesystem::path file) : file_(std::move(file)) {
    read();
}

void PurchaseLedger::read() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text yields a discarded value, which fails the object test
    // below.
    const json record = json::parse(text.str(), nullptr, false);
    // The object test comes first because `value` throws on anything else. A missing key yields
    // null and so fails its type test.
    bool readable =
        record.is_object() && record.value("nextTransaction", json()).is_number_unsigned() &&
        record.value("receipts", json()).is_object() && record.value("pending", json()).is_array();
    if (readable) {
        for (const auto& [product, transaction] : record["receipts"].items()) {
            // One bad entry condemns the whole record: once `readable` is false nothing more is
            // taken, and what was already loaded is cleared below.
            readable = readable && transaction.is_string();
            if (readable) {
                receipts_.emplace(product, transaction.get<std::string>());
            }
        }
        for (const json& entry : record["pending"]) {
            readable = readable && entry.is_object() &&
                       entry.value("transaction", json()).is_string() &&
                       entry.value("product", json()).is_string();
            if (readable) {
                pending_.push_back(
                    {entry["transaction"].get<std::string>(), entry["product"].get<std::string>()});
            }
        }
        nextTransaction_ = record["nextTransaction"].get<std::uint64_t>();
    }
    if (readable) {
        return;
    }
    receipts_.clear();
    pending_.clear();
    nextTransaction_ = 1;
    std::filesystem::path aside = file_.string() + ".corrupt-" + localTimeStamp();
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    logError("store: " + file_.string() + " is not a purchase record; " +
             (error ? "it could not be moved aside (" + error.message() + ")"
                    : "moved aside to " + aside.string()) +
             "; starting with no receipts");
}

bool PurchaseLedger::save() {
    // A ledger without a file has nothing to write, so each change counts as saved.
    if (file_.empty()) {
        return true;
    }
    json record;
    record["nextTransaction"] = nextTransaction_;
    // Set explicitly so that an empty ledger is written as {} and not null, which `read` would
    // refuse; the same goes for the array below.
    record["receipts"] = json::object();
    for (const auto& [product, transaction] : receipts_) {
        record["receipts"][product] = transaction;
    }
    record["pending"] = json::array();
    for (const PendingPurchase& purchase : pending_) {
        record["pending"].push_back(
            {{"transaction", purchase.transactionId}, {"product", purchase.productId}});
    }
    return writeDurably(file_, record.dump(2) + "\n");
}

bool PurchaseLedger::hasReceipt(std::string_view productId) const {
    return receipts_.find(productId) != receipts_.end();
}

std::string PurchaseLedger::newTransactionId() {
    // The wall clock and a random tag keep identifiers apart from those of a record that was
    // lost, whose count started over.
    if (tag_.empty()) {
        std::random_device entropy;
        std::ostringstream hex;
        hex << std::hex << entropy() << entropy();
        tag_ = hex.str();
    }
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    // With count 7 and tag 9f3c at 5000 ms this gives "house.5000.9f3c.7" and leaves the count at
    // 8. The new count reaches the file with the next `save`.
    return "house." + std::to_string(milliseconds) + "." + tag_ + "." +
           std::to_string(nextTransaction_++);
}

bool PurchaseLedger::recordPurchase(const PendingPurchase& purchase, bool keepReceipt) {
    // A whole copy is kept because the product may already have a receipt, whose old transaction
    // must come back if saving fails.
    const auto receiptsBefore = receipts_;
    pending_.push_back(purchase);
    if (keepReceipt) {
        receipts_[purchase.productId] = purchase.transactionId;
    }
    if (save()) {
        return true;
    }
    pending_.pop_back();
    receipts_ = receiptsBefore;
    return false;
}

bool PurchaseLedger::acknowledge(std::string_view transactionId) {
    const auto found =
        std::find_if(pending_.begin(), pending_.end(),
                     [&](const PendingPurchase& p) { return p.transactionId == transactionId; });
    // An unknown identifier counts as done, so acknowledging the same purchase twice does no harm.
    if (found == pending_.end()) {
        return true;
    }
    // Copied first, since erasing destroys the element.
    const PendingPurchase removed = *found;
    const auto at = pending_.erase(found);
    if (save()) {
        return true;
    }
    // `at` is where the purchase stood, so the order survives a failed save: from A, B, C with B
    // removed it points to C, and B goes back in front of it.
    pending_.insert(at, removed);
    return false;
}

}  // namespace leap
