/*
 * Carries out the `prefs` command on the saved data: reads, writes, deletes or lists entries. The
 * request is checked in full before the store is opened, so bad usage returns 2 without touching
 * the data directory; later failures return 1. Changes count as successful only once the store
 * confirms they are durable. Values go to standard output and messages to standard error, so a
 * script can capture a value by itself.
 */
#include "app/prefs_command.hpp"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/storage/sqlite_store.hpp"

namespace leap {

namespace {

// OutOfRange is kept apart from NotANumber so that a number too large is refused instead of
// quietly saved as text.
enum class NumberKind { NotANumber, Int32, OutOfRange };

// Only a whole-text match is a number: "-5" is Int32, "12abc" and "+5" are NotANumber,
// "3000000000" is OutOfRange. `value` is meaningful only for Int32.
NumberKind classify(const std::string& text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // Empty text needs its own test, because parsing it stops at its end just as a full match
    // does. Trailing characters are checked before the range, so a huge number followed by letters
    // is still text.
    if (text.empty() || stop != end) {
        return NumberKind::NotANumber;
    }
    return problem == std::errc::result_out_of_range ? NumberKind::OutOfRange : NumberKind::Int32;
}

int usageError(const char* message) {
    std::fprintf(stderr, "leapling: %s\n", message);
    return 2;
}

// Listed text is quoted, which tells the text "42" from the number 42; a single value is printed
// bare.
void printEntry(const StoreEntry& entry, bool withKey) {
    if (withKey) {
        std::printf("%s = ", entry.key.c_str());
    }
    if (entry.type == StoreValueType::Int) {
        std::printf("%d\n", entry.intValue);
    } else {
        std::printf(withKey ? "\"%s\"\n" : "%s\n", entry.textValue.c_str());
    }
}

// Expects exactly two operands, which runPrefsCommand has checked.
int setValue(SqliteStore& store, const AppOptions& options) {
    const std::string& key = options.prefsOperands[0];
    const std::string& text = options.prefsOperands[1];
    std::int32_t number = 0;
    bool saved = false;
    // With --text the value is not parsed at all, so 007 keeps its zeros instead of becoming 7.
    if (options.prefsForceText) {
        saved = store.setText(key, text);
    } else {
        switch (classify(text, number)) {
            case NumberKind::Int32:
                saved = store.setInt(key, number);
                break;
            case NumberKind::OutOfRange:
                return usageError(
                    "the value is a number outside the 32-bit range; add --text to save it as "
                    "text");
            case NumberKind::NotANumber:
                saved = store.setText(key, text);
                break;
        }
    }
    // The wait is skipped when the save itself was refused.
    return saved && store.waitForDurability() ? 0 : 1;
}

}  // namespace

int runPrefsCommand(const AppOptions& options) {
    const std::string& action = options.prefsAction;
    const std::size_t operands = options.prefsOperands.size();
    // The operand count is part of the match, so `get` with two keys is bad usage.
    const bool known = (action == "get" && operands == 1) || (action == "set" && operands == 2) ||
                       (action == "delete" && operands == 1) || (action == "list" && operands == 0);
    if (!known) {
        return usageError(
            "prefs takes: get KEY | set KEY VALUE [--text] | delete KEY | list (try --help)");
    }
    if (options.prefsForceText && action != "set") {
        return usageError("--text only goes with prefs set");
    }

    SqliteStore store(options.dataDir);
    // A read-only store passes here, since get and list can still use it; the next check stops the
    // actions that write.
    if (!store.isPersistent() && !store.isReadOnly()) {
        std::fprintf(stderr, "leapling: the saved data in %s cannot be opened\n",
                     options.dataDir.c_str());
        return 1;
    }
    if (store.isReadOnly() && (action == "set" || action == "delete")) {
        std::fprintf(stderr, "leapling: the saved data in %s can only be read\n",
                     options.dataDir.c_str());
        return 1;
    }
    if (action == "set") {
        return setValue(store, options);
    }
    if (action == "delete") {
        return store.remove(options.prefsOperands[0]) && store.waitForDurability() ? 0 : 1;
    }
    if (action == "list") {
        for (const StoreEntry& entry : store.entries()) {
            printEntry(entry, true);
        }
        return 0;
    }
    // Only `get` is left at this point.
    const std::optional<StoreEntry> entry = store.entry(options.prefsOperands[0]);
    if (!entry) {
        std::fprintf(stderr, "leapling: nothing is saved under \"%s\"\n",
                     options.prefsOperands[0].c_str());
        return 1;
    }
    printEntry(*entry, false);
    return 0;
}

}  // namespace leap
