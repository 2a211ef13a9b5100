#pragma once

#include "platform/engine/component.hpp"

namespace leap {

class RectTransform;

/// Clips its object's subtree to its RectTransform's rect, for drawing and for pointer
/// hits alike (a scroll view's viewport).
class RectMask2D final : public Component {
public:
    /// The RectTransform on the same object; null when it has none (then it clips nothing).
    RectTransform* rectTransform() const;
};

}  // namespace leap
