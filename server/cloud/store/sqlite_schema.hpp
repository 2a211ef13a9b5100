#pragma once

#include <span>

namespace leap::cloud {

/// One step of the schema: applied once, in order of version, each in its own
/// transaction, and recorded in schema_migrations.
struct Migration {
    int version = 0;
    const char* sql = nullptr;
};

/// The SQLite schema's steps, oldest first. A step, once released, is never edited: a
/// change of the schema is a new step.
std::span<const Migration> sqliteMigrations();

}  // namespace leap::cloud
