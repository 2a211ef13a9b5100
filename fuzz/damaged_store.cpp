// The saved-data store opening a file that may be damaged in any way: the input is the
// database file, and what follows a line "--wal--" its write-ahead log. The store must
// open (moving a bad file aside), and a value written must read back at once.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "fuzz/scratch_dir.hpp"
#include "platform/engine/log.hpp"
#include "platform/storage/sqlite_store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const leap::LogCapture quiet;
    constexpr std::string_view kWalMark = "\n--wal--\n";
    const std::string_view input = leap::fuzz::asText(data, size);
    const std::size_t mark = input.find(kWalMark);
    const std::filesystem::path dir = leap::fuzz::emptied(leap::fuzz::scratchDir() / "store");
    leap::fuzz::writeFile(dir / "prefs.sqlite3", input.substr(0, mark));
    if (mark != std::string_view::npos) {
        leap::fuzz::writeFile(dir / "prefs.sqlite3-wal", input.substr(mark + kWalMark.size()));
    }
    bool persisted = false;
    {
        leap::SqliteStore store(dir);
        persisted = store.isPersistent();
        for (const leap::StoreEntry& entry : store.entries()) {
            if (entry.type == leap::StoreValueType::Int &&
                store.getInt(entry.key, entry.intValue ^ 1) != entry.intValue) {
                __builtin_trap();
            }
        }
        store.setInt("Coins", 7);
        store.setText("Name", "fuzz");
        if (store.getInt("Coins", 0) != 7 || store.getText("Name", "") != "fuzz") {
            __builtin_trap();
        }
        store.remove("Coins");
        if (store.getInt("Coins", -1) != -1) {
            __builtin_trap();
        }
    }
    // Whatever the file held, the store left one a new session can open.
    leap::SqliteStore reopened(dir);
    if (persisted && reopened.isPersistent() && reopened.getText("Name", "") != "fuzz") {
        __builtin_trap();
    }
    return 0;
}
