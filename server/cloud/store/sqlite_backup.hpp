#pragma once

#include <filesystem>

namespace leap::cloud {

/// Writes a copy of the store's SQLite file to `file` with SQLite's online backup: one
/// consistent snapshot, taken while the service goes on writing. The copy is a single
/// file (no write-ahead log beside it), readable only by its owner; it appears under its
/// name only once complete. Throws StoreError when it cannot.
void backUpSqliteStore(const std::filesystem::path& store, const std::filesystem::path& file);

/// Replaces the store's content by a backup made with backUpSqliteStore(). The backup is
/// checked first: a file that is not a store of this service, or one of a newer schema,
/// is refused and the store left as it was. Throws StoreError when it cannot.
void restoreSqliteStore(const std::filesystem::path& store, const std::filesystem::path& file);

}  // namespace leap::cloud
