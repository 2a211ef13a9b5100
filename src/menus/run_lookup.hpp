#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class Image;
class SceneHandler;

/// The live run controller, or null (logged as a warning naming `caller`) when the scene
/// has none.
SceneHandler* liveRunController(std::string_view caller);
/// An end screen is shown: `image` takes the pose of `character` from `poses`, and the
/// music stops.
void showPoseAndStopMusic(const Ref<Image>& image, const std::vector<SpritePtr>& poses,
                          int character, std::string_view screen);

}  // namespace leap
