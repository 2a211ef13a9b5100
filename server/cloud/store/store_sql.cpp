/*
 * Builds the SQL text that both database backends share, differing only in how a parameter is
 * written. The rank statements rest on counts per board, level and key prefix: one adds them up in
 * bulk, the other sums them so that a rank needs few single score rows.
 */
#include "cloud/store/store_sql.hpp"

#include "cloud/store/rank_counts.hpp"
#include "cloud/tree/profile_fields.hpp"

namespace leap::cloud {

namespace {

std::string parameter(ParameterStyle style, int n) {
    return (style == ParameterStyle::QUESTION ? "?" : "$") + std::to_string(n);
}

}  // namespace

// Columns come out in kProfileFields order after the id and name, so field i is result column i +
// 2, counted from 0. The inner join yields no row for an account without a profiles row.
std::string profileSelectSql(ParameterStyle style) {
    std::string text = "SELECT a.id, a.display_name";
    for (const ProfileField& field : kProfileFields) {
        text += ", p.";
        text += field.column;
    }
    text += " FROM accounts a JOIN profiles p ON p.account_id = a.id WHERE a.uid = ";
    text += parameter(style, 1);
    return text;
}

std::string entriesAheadSql(ParameterStyle style, const char* pendingTable) {
    const std::string board = parameter(style, 1);
    std::string text = "SELECT (SELECT count(*) FROM scores WHERE board = " + board;
    text += " AND rank_key > " + parameter(style, 2);
    text += " AND rank_key <= " + parameter(style, 3) + ")";
    // Reuses the same numbered bounds for each table, so a pending table adds no parameters.
    // Without coalesce, a range with no rows would sum to NULL and turn the whole total into NULL.
    const auto addSums = [&](const std::string& table, const char* column) {
        for (int level = 1; level <= kCountedLevels; ++level) {
            text += " + (SELECT coalesce(sum(" + std::string(column) + "), 0) FROM " + table;
            text += " WHERE board = " + board + " AND level = " + std::to_string(level);
            text += " AND prefix > " + parameter(style, 2 + 2 * level);
            // The top level has no upper bound, so the caller must not bind one for it.
            if (level < kCountedLevels) {
                text += " AND prefix <= " + parameter(style, 3 + 2 * level);
            }
            text += ")";
        }
    };
    addSums("rank_counts", "n");
    if (pendingTable != nullptr) {
        addSums(pendingTable, "delta");
    }
    return text;
}

std::string seedCountsSql(int level, ParameterStyle style) {
    // Each level drops eight more bits: at level 1, rank key 1000 falls under prefix 3, which
    // covers 768 to 1023.
    const std::string prefix = "rank_key >> " + std::to_string(8 * level);
    std::string text = "INSERT INTO rank_counts (board, level, prefix, n) SELECT board, ";
    text += std::to_string(level) + ", " + prefix;
    text += ", count(*) FROM scores WHERE account_id >= " + parameter(style, 1);
    text += " AND account_id <= " + parameter(style, 2);
    text += " GROUP BY board, " + prefix;
    // The order live score writes lock counts in, so the two never deadlock.
    text += " ORDER BY board, " + prefix;
    // Adds to counts already there, so running it twice over the same accounts counts them twice.
    text += " ON CONFLICT (board, level, prefix) DO UPDATE SET n = rank_counts.n + excluded.n";
    return text;
}

}  // namespace leap::cloud
