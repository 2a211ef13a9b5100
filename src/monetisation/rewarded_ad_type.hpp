#pragma once

#include <cstdint>

namespace leap {

/// What a rewarded ad is watched for; decides the grant once it was watched to the end.
enum class RewardedAdType : std::int32_t {
    FREECOINS = 0,
    REVIVE = 1,
    FREECHARACTER = 2,
    DOUBLEREWARD = 3
};

}  // namespace leap
