#pragma once

#include "platform/services/clock.hpp"

namespace leap {

/// The real local date-time of the device, time zone and daylight saving included.
class SystemClock final : public Clock {
public:
    std::uint64_t nowTicks() const override;
};

}  // namespace leap
