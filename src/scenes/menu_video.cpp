/*
 * Builds the menus' video backdrop and switches its picture with the menu state. The backdrop is a
 * root object of its own that outlives a scene, so MenuVideoSwitch holds no reference to it and
 * looks up both backdrop and menu handler among the live instances on each late update.
 */
#include "scenes/menu_video.hpp"

#include <memory>

#include "core/services.hpp"
#include "gameplay/dont_destroy_video_on_load.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/video/video_player.hpp"
#include "scenes/art_library.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

/// Frames per second of the backdrop.
constexpr float kVideoFrameRate = 4.0f;
/// Under the game's canvas (order 0).
constexpr int kVideoCanvasOrder = -10;

}  // namespace

void MenuVideoSwitch::lateUpdate() {
    const LiveInstances& live = world().system<Services>().instances();
    const DontDestroyVideoOnLoad* video = live.find<DontDestroyVideoOnLoad>();
    if (video == nullptr) {
        return;
    }
    Transform* frame = video->transform().find("Frame");
    const MenuHandler* menu = live.find<MenuHandler>();
    // Without a menu handler the picture is hidden, just as it is during a run.
    const bool menus = menu != nullptr && menu->currentState != MenuStates::GAMEPLAY;
    // Only the child is switched, and only on a change. The root with the video player stays
    // active, which keeps the video running while hidden.
    if (frame != nullptr && frame->gameObject().activeSelf() != menus) {
        frame->gameObject().setActive(menus);
    }
}

void buildMenuVideo(World& world) {
    if (DontDestroyVideoOnLoad::videoBG(world)) {
        return;
    }
    GameObject& root = world.createObject("MenuVideo");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>().setSortingOrder(kVideoCanvasOrder);
    GameObject& frame = ui_parts::fill(world, "Frame", root.transform());
    auto& picture = frame.addComponent<Image>();
    // The backdrop is only looked at, so it must not take taps.
    picture.setRaycastTarget(false);
    auto& player = root.addComponent<VideoPlayer>();
    player.clip = std::make_shared<const VideoClip>(
        VideoClip::fromArtSet(world.system<ArtLibrary>().art(), "menu_bg", kVideoFrameRate,
                              world.system<ArtLibrary>().canvasScale()));
    player.setTarget(picture);
    root.addComponent<DontDestroyVideoOnLoad>();
    // Starts hidden; the switch shows it once a menu handler is live and not in GAMEPLAY.
    frame.setActive(false);
}

}  // namespace leap
