/*
 * Gives the menu screens two guarded steps: finding the run controller, and dressing an end screen
 * with its character's pose while the music stops.
 */
#include "menus/run_lookup.hpp"

#include <string>

#include "gameplay/scene_handler.hpp"
#include "gameplay/sound_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/log.hpp"
#include "platform/ui/image.hpp"

namespace leap {

SceneHandler* liveRunController(World& world, std::string_view caller) {
    // Asked before Instance, which returns a reference and so cannot report that there is none.
    if (!SceneHandler::exists(world)) {
        logWarning("run: " + std::string(caller) + ": no run controller in the scene");
        return nullptr;
    }
    return &SceneHandler::Instance(world);
}

void showPoseAndStopMusic(World& world, const Ref<Image>& image,
                          const std::vector<SpritePtr>& poses, int character,
                          std::string_view screen) {
    // With 4 poses, characters 0 to 3 are valid. The check for negatives comes before the cast,
    // which would turn -1 into a huge index. On a miss the image keeps its picture.
    if (image && character >= 0 && static_cast<std::size_t>(character) < poses.size()) {
        image->setSprite(poses[static_cast<std::size_t>(character)]);
    } else {
        logWarning("menu: " + std::string(screen) + ": no pose for character " +
                   std::to_string(character));
    }
    if (const Ref<AudioSource>& music = SoundManager::Instance(world).bg) {
        music->stop();
    }
}

}  // namespace leap
