/*
 * Keeps a device's secret key and display name in two files under one directory. Construction
 * reads only the name, or derives one from an existing key; the key itself is loaded or created on
 * the first key() call and then kept in memory. Both files are written in full to a temporary file
 * beside the target before taking their final name, by a link for the key and a rename for the
 * name. Text read back from disk is validated before it is used.
 */
#include "platform/services/device_account.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/engine/log.hpp"

namespace leap {

namespace {

// 32 bytes encode to 43 characters, which lies inside the accepted key lengths below.
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kShortestKey = 22;
constexpr std::size_t kLongestKey = 128;
// Counted in UTF-8 characters, not bytes.
constexpr std::size_t kLongestName = 24;

// Emits 6 bits at a time without padding. The 256 bits give 42 full groups and 4 left over, which
// are shifted up by 2 to form the 43rd character. Old bits may fall off the top of `bits`, since
// at most 13 are still needed at once.
std::string base64Url(const std::array<unsigned char, kKeyBytes>& bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        bits = (bits << 8) | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += kAlphabet[(bits >> held) & 0x3f];
        }
    }
    if (held > 0) {
        text += kAlphabet[(bits << (6 - held)) & 0x3f];
    }
    return text;
}

std::optional<std::string> randomKey() {
    std::array<unsigned char, kKeyBytes> bytes{};
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until the array is full. Other errors give up rather than return a partly random key.
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(got);
    }
    return base64Url(bytes);
}

// A file that cannot be opened reads as empty text, which isWellFormedKey rejects, so callers need
// no separate check.
std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Needed because key() saves the key with a newline, which isWellFormedKey would refuse.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

/// Writes `text` to a new owner-only file beside `file` and makes it durable; the caller
/// then puts it in place. Empty on success, else why not.
std::string writePrivateFile(const std::filesystem::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return std::strerror(errno);
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes written counts as failure too; otherwise the loop could spin forever.
        if (wrote <= 0) {
            std::string reason = std::strerror(errno);
            ::close(fd);
            return reason;
        }
        written += static_cast<std::size_t>(wrote);
    }
    // The data must reach the disk before the caller gives the file its final name, or a crash
    // could leave that name on incomplete contents.
    const bool synced = ::fsync(fd) == 0;
    // The reason is taken before close, which may overwrite errno.
    std::string reason = synced ? "" : std::strerror(errno);
    ::close(fd);
    return reason;
}

// Makes a newly added file name survive a crash, which syncing the file alone does not ensure.
// Failure is ignored, as the file is already in place.
void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The same directory means the same file system, which link and rename both require. The process
// id keeps two running copies from writing to one temporary file.
std::filesystem::path temporaryBeside(const std::filesystem::path& file) {
    return file.parent_path() / (file.filename().string() + ".new-" + std::to_string(::getpid()));
}

}  // namespace

DeviceAccount::DeviceAccount(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {
    loadName();
}

// Returns the key in memory, else a valid one from disk, else makes and saves a new one. A new key
// is handed out only once it is on disk. On failure `error` is set and key_ stays empty, so a
// later call tries again.
std::optional<std::string> DeviceAccount::key(std::string& error) {
    if (key_) {
        return key_;
    }
    const std::filesystem::path file = dir_ / kKeyFile;
    std::error_code failure;
    if (std::filesystem::exists(file, failure)) {
        std::string text = trimmed(readWhole(file));
        if (isWellFormedKey(text)) {
            // A key readable by others lets them play as this player.
            ::chmod(file.c_str(), 0600);
            key_ = std::move(text);
            return key_;
        }
        // The bad file has to give up its name, because link() below fails with EEXIST while it is
        // there. The time in the new name keeps earlier set-aside files apart.
        const std::filesystem::path aside =
            file.string() + ".unreadable-" + std::to_string(::time(nullptr));
        std::filesystem::rename(file, aside, failure);
        logError("cloud: " + file.string() + " holds no device key; moved it aside to " +
                 aside.string() + " and making a new key (a new account)");
    }
    const std::optional<std::string> made = randomKey();
    if (!made) {
        error = "cloud: no random numbers for a device key";
        return std::nullopt;
    }
    std::filesystem::create_directories(dir_, failure);
    const std::filesystem::path fresh = temporaryBeside(file);
    if (std::string reason = writePrivateFile(fresh, *made + "\n"); !reason.empty()) {
        std::filesystem::remove(fresh, failure);
        error = "cloud: cannot save the device key in " + file.string() + ": " + reason;
        return std::nullopt;
    }
    // A link, unlike a rename, never replaces a key another copy of the game saved first.
    const bool linked = ::link(fresh.c_str(), file.c_str()) == 0;
    // Saved at once, since removing the temporary file may change errno.
    const int linkError = errno;
    std::filesystem::remove(fresh, failure);
    // Another process saved its key between the check above and the link. That key is adopted and
    // the one made here is dropped, so both share one account.
    if (!linked && linkError == EEXIST) {
        std::string text = trimmed(readWhole(file));
        if (isWellFormedKey(text)) {
            key_ = std::move(text);
            return key_;
        }
    }
    if (!linked) {
        error = "cloud: cannot save the device key in " + file.string() + ": " +
                std::strerror(linkError);
        return std::nullopt;
    }
    syncDirectory(dir_);
    key_ = *made;
    // The constructor had no key to derive a name from on a first run. A name already loaded or
    // chosen is kept.
    if (name_.empty()) {
        name_ = defaultDisplayName(*key_);
    }
    return key_;
}

std::string DeviceAccount::displayName() const {
    return name_;
}

// The name in memory changes first, so it holds for this run even when saving fails and false is
// returned.
bool DeviceAccount::saveName(std::string_view name, bool pending) {
    name_ = std::string(name);
    namePending_ = pending;
    const nlohmann::json saved = {{"displayName", name_}, {"pending", pending}};
    const std::filesystem::path file = dir_ / kNameFile;
    const std::filesystem::path fresh = temporaryBeside(file);
    std::error_code failure;
    std::filesystem::create_directories(dir_, failure);
    const std::string reason = writePrivateFile(fresh, saved.dump() + "\n");
    if (reason.empty()) {
        // Rename replaces the old file in one step, so a reader finds either the old name or the
        // new one, never half of it.
        std::filesystem::rename(fresh, file, failure);
    }
    if (!reason.empty() || failure) {
        std::filesystem::remove(fresh, failure);
        logWarning("cloud: cannot save the display name in " + file.string() + ": " +
                   (reason.empty() ? failure.message() : reason));
        return false;
    }
    return true;
}

void DeviceAccount::loadName() {
    const std::filesystem::path file = dir_ / kNameFile;
    std::error_code failure;
    if (std::filesystem::exists(file, failure)) {
        // With exceptions off, broken JSON gives a discarded value that is not an object, so it
        // ends at the same warning as a missing or unacceptable name.
        const nlohmann::json saved = nlohmann::json::parse(readWhole(file), nullptr, false);
        const auto name = saved.is_object() ? saved.find("displayName") : saved.end();
        if (name != saved.end() && name->is_string() &&
            isAcceptableName(name->get<std::string>())) {
            name_ = name->get<std::string>();
            const auto pending = saved.find("pending");
            // A missing or non-boolean flag reads as false.
            namePending_ = pending != saved.end() && pending->is_boolean() && pending->get<bool>();
            return;
        }
        logWarning("cloud: " + file.string() + " holds no display name; it is made again");
    }
    // Reached without a usable saved name. If there is no valid key either, name_ stays empty
    // until key() makes one.
    const std::string keyText = trimmed(readWhole(dir_ / kKeyFile));
    if (isWellFormedKey(keyText)) {
        name_ = defaultDisplayName(keyText);
    }
}

// The same key gives the same name on every run. The hash is cut to four digits and padded with
// zeros, so a remainder of 42 becomes "Player-0042"; different keys can share a name.
std::string DeviceAccount::defaultDisplayName(std::string_view key) {
    // FNV-1a: stable across machines and builds, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : key) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    std::string digits = std::to_string(hash % 10000);
    return "Player-" + std::string(4 - digits.size(), '0') + digits;
}

// Accepts 1 to 24 UTF-8 characters with no space at either end and no ASCII control characters.
bool DeviceAccount::isAcceptableName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // The lead byte tells the sequence length: 0xC3 shifted right by 5 is 6, so two bytes. A
        // stray continuation byte such as 0xA9 matches no case, gets 0 and is rejected.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xe  ? 3
                                   : (lead >> 3) == 0x1e ? 4
                                                         : 0;
        // The length check must come before the loop below, which reads the following bytes
        // unchecked.
        if (length == 0 || at + length > name.size() || lead < 0x20 || lead == 0x7f) {
            return false;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(name[at + next]) >> 6) != 0x2) {
                return false;
            }
        }
        at += length;
        ++characters;
    }
    return characters <= kLongestName;
}

// Allows 22 to 128 characters of the alphabet base64Url writes, so keys of other lengths than its
// own 43 also load.
bool DeviceAccount::isWellFormedKey(std::string_view text) {
    if (text.size() < kShortestKey || text.size() > kLongestKey) {
        return false;
    }
    for (const char c : text) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

}  // namespace leap
