#pragma once

namespace leap {

/// How a platform behaves: a BASIC one stands still; a MOVING one moves by its template's
/// own motion and carries a character that lands on it.
enum class PlatformType { BASIC = 0, MOVING = 1 };

}  // namespace leap
