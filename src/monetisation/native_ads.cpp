/*
 * Keeps one replaceable pointer to the current native-ad state, which starts at and can return to
 * a built-in do-nothing object.
 */
#include "monetisation/native_ads.hpp"

namespace leap {
namespace {

NoNativeAds& builtIn() {
    static NoNativeAds ads;
    return ads;
}

NativeAds*& installed() {
    static NativeAds* ads = &builtIn();
    return ads;
}

}  // namespace

NativeAds& nativeAds() {
    return *installed();
}

void useNativeAds(NativeAds& ads) {
    installed() = &ads;
}

void useNoNativeAds() {
    installed() = &builtIn();
}

}  // namespace leap
