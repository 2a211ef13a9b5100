#pragma once

namespace leap {

/// The grant of a rewarded ad watched to the end for a character step (`FREECHARACTER`):
/// the daily ads counter goes up, and the character screen on show (the plain variant
/// first, else the native-ad one) counts the ad towards its character. When neither
/// variant is on show, only the counter goes up.
void grantFreeCharacterAd();

}  // namespace leap
