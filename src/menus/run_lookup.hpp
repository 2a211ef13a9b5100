#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class Image;
class SceneHandler;
class World;

/// The live run controller of `world`, or null (logged as a warning naming `caller`) when
/// the scene has none.
SceneHandler* liveRunController(World& world, std::string_view caller);
/// An end screen of `world` is shown: `image` takes the pose of `character` from `poses`,
/// and the music stops.
void showPoseAndStopMusic(World& world, const Ref<Image>& image,
                          const std::vector<SpritePtr>& poses, int character,
                          std::string_view screen);

}  // namespace leap
