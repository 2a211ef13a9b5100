#pragma once

#include <span>

#include "cloud/store/sqlite_schema.hpp"

namespace leap::cloud {

/// The PostgreSQL schema's steps, oldest first; the same tables as the SQLite schema in
/// PostgreSQL's types. A released step is never edited.
std::span<const Migration> postgresMigrations();

}  // namespace leap::cloud
