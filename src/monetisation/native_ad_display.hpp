#pragma once

#include "monetisation/native_panel.hpp"
#include "platform/engine/component.hpp"

namespace leap {

/// Marks a panel that can show a native ad and lists its slots; the ad manager fills them.
class NativeAdDisplay final : public Component {
public:
    NativePanel nativeAdDataDisplayHolder;
};

}  // namespace leap
