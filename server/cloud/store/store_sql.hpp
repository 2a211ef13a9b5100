#pragma once

#include <string>

namespace leap::cloud {

/// How a backend writes the n-th statement parameter: "?n" in SQLite, "$n" in PostgreSQL.
enum class ParameterStyle { QUESTION, DOLLAR };

/// The statements both backends share, in a backend's parameter style.
/// Reads an account's id, display name and every column of kProfileFields by user id (1).
std::string profileSelectSql(ParameterStyle style);
/// Counts the entries ahead of a rank key: board (1), then for level L its range's lower
/// end (2 + 2L) and, below the top level, its upper end (3 + 2L). With `pendingTable`, the
/// count changes waiting there to be folded in are added.
std::string entriesAheadSql(ParameterStyle style, const char* pendingTable = nullptr);
/// Adds the rank counts of one level for every entry of the accounts from one id (1) to
/// another (2).
std::string seedCountsSql(int level, ParameterStyle style);

}  // namespace leap::cloud
