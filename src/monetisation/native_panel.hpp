#pragma once

#include "platform/engine/ref.hpp"

namespace leap {

class RawImage;
class Text;

/// The slots of one native-ad panel that a loaded native ad is drawn into.
struct NativePanel {
    Ref<RawImage> adIcon;
    Ref<RawImage> adChoices;
    Ref<Text> adHeadline;
    Ref<Text> adCallToAction;
    Ref<Text> adAdvertiser;
};

}  // namespace leap
