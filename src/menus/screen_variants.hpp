#pragma once

#include <array>

namespace leap {

/// The two prepared variants of a screen: the plain one and the one laid out with room for
/// a native ad.
enum class Variant { Plain, WithNativeAd };

/// Both variants, plain first: the order in which the screens are built and visited.
inline constexpr std::array<Variant, 2> kVariants{Variant::Plain, Variant::WithNativeAd};

/// One `T` per variant of a screen, e.g. the image slots of both settings screens.
template <class T>
struct Variants {
    T plain;
    T withNativeAd;

    T& operator[](Variant variant) { return variant == Variant::Plain ? plain : withNativeAd; }
    const T& operator[](Variant variant) const {
        return variant == Variant::Plain ? plain : withNativeAd;
    }
};

}  // namespace leap
