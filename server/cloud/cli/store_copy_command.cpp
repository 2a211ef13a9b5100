#include "cloud/cli/store_copy_command.hpp"

#include <cstdio>

#include "cloud/store/cloud_store.hpp"
#include "cloud/store/sqlite_backup.hpp"

namespace leap::cloud {

int runStoreCopy(CommandArguments& arguments) {
    const bool backup = arguments.words.front() == "backup";
    const auto file = arguments.takeOption(backup ? "--to" : "--from");
    if (!arguments.error.empty()) {
        return usageError(arguments.error);
    }
    if (!file || file->empty() || arguments.words.size() != 1) {
        return usageError(backup ? "admin backup: use backup --to FILE"
                                 : "admin restore: use restore --from FILE");
    }
    if (arguments.store.kind != StoreLocation::Kind::SQLITE) {
        return usageError(std::string("admin ") + arguments.words.front() +
                          ": a PostgreSQL store is copied with pg_dump and pg_restore (see "
                          "server/README.md)");
    }
    if (backup && !storeExists(arguments.store)) {
        std::fprintf(stderr, "leapling-cloud: no store at %s to back up\n",
                     arguments.store.describe().c_str());
        return kExitFailed;
    }
    try {
        // Opening makes the file (for a restore into a new data directory) and brings its
        // schema up to date; a restored older backup is brought up to date the same way.
        openStore(arguments.store);
        if (backup) {
            backUpSqliteStore(arguments.store.sqliteFile, *file);
            std::printf("backed up %s to %s\n", arguments.store.describe().c_str(), file->c_str());
        } else {
            restoreSqliteStore(arguments.store.sqliteFile, *file);
            openStore(arguments.store);
            std::printf("restored %s from %s\n", arguments.store.describe().c_str(), file->c_str());
        }
        return kExitOk;
    } catch (const StoreError& failure) {
        std::fprintf(stderr, "leapling-cloud: %s\n", failure.what());
        return kExitFailed;
    } catch (const std::filesystem::filesystem_error& failure) {
        std::fprintf(stderr, "leapling-cloud: %s\n", failure.what());
        return kExitFailed;
    }
}

}  // namespace leap::cloud
