#pragma once

#include <string>

#include "cloud/store/store_records.hpp"

namespace leap::cloud {

/// The wall clock now, in whole seconds since the Unix epoch.
UnixSeconds unixNow();

/// A moment as ISO 8601 text in UTC: "2026-06-30T18:00:00Z".
std::string isoUtc(UnixSeconds moment);

}  // namespace leap::cloud
