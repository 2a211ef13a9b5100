#pragma once

namespace leap {

/// Nine placements inside a rect, for text and for layout groups' children.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The anchor's place as fractions of a rect: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr float anchorFractionX(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
constexpr float anchorFractionY(TextAnchor anchor) {
    const int rowFromTop = static_cast<int>(anchor) / 3;
    return 1.0f - static_cast<float>(rowFromTop) * 0.5f;
}

}  // namespace leap
