/*
 * Sets up a camera, a layer of world sprites and a canvas with a title and a button, taking the
 * pictures by name from the world's art library. The sprites are placed in world units and the
 * canvas parts in canvas units, so the two groups are laid out independently. The art library must
 * already be a system of the world.
 */
#include "scenes/demo_scene.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/audio/game_clips.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_renderer.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "scenes/art_library.hpp"

namespace leap {

namespace {

// The sprite's name doubles as the object's name. Sprites with a higher order draw in front of
// those with a lower one.
void addSprite(World& world, const ArtLibrary& art, const char* name, Vec3 position, int order) {
    auto& renderer = world.createObject(name).addComponent<SpriteRenderer>();
    renderer.sprite = art.sprite(name);
    renderer.sortingOrder = order;
    renderer.transform().setPosition(position);
}

}  // namespace

void buildDemoScene(World& world) {
    const ArtLibrary& art = world.system<ArtLibrary>();
    CanvasRenderer::install(world);

    GameObject& cameraObject = world.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<Camera>().orthographicSize = 5.0f;

    auto& backdrop = world.createObject("Backdrop").addComponent<SpriteRenderer>();
    backdrop.sprite = art.sprite("bg_basic");
    // Ten units is twice the camera's orthographicSize of 5, and 5.625 is the matching width of a
    // 9:16 view.
    backdrop.size = {5.625f, 10.0f};
    // Lowest of the orders used here, behind the cloud at -5, the platforms at 0, the coin at 4
    // and the character at 5.
    backdrop.sortingOrder = -10;
    addSprite(world, art, "platform_initial_basic", {-1.8f, -3.2f}, 0);
    addSprite(world, art, "platform_basic", {1.1f, -3.6f}, 0);
    addSprite(world, art, "platform_basic_moving", {4.2f, -3.4f}, 0);
    addSprite(world, art, "character_0", {-1.8f, -2.3f}, 5);
    addSprite(world, art, "coin", {1.1f, -2.9f}, 4);
    addSprite(world, art, "cloud_0", {-1.0f, 3.0f}, -5);

    GameObject& canvasObject = world.createObject("Canvas");
    canvasObject.addComponent<Canvas>();
    GameObject& title = world.createObject("Title", &canvasObject.transform());
    auto& titleRect = title.addComponent<RectTransform>();
    titleRect.setAnchoredPosition({0, 600});
    titleRect.setSizeDelta({900, 300});
    auto& titleImage = title.addComponent<Image>();
    titleImage.setSprite(art.sprite("Title"));
    titleImage.setPreserveAspect(true);
    // The title is only a picture, so it must not take taps.
    titleImage.setRaycastTarget(false);

    GameObject& buttonObject = world.createObject("PlayButton", &canvasObject.transform());
    auto& buttonRect = buttonObject.addComponent<RectTransform>();
    buttonRect.setAnchoredPosition({0, 0});
    buttonRect.setSizeDelta({500, 180});
    buttonObject.addComponent<Image>().setSprite(art.sprite("PlayButton"));
    auto& button = buttonObject.addComponent<Button>();
    auto& click = buttonObject.addComponent<AudioSource>();
    // The lookup result is used directly, so the clip set has to contain kButtonClickClip.
    click.clip = makeGameClips().find(kButtonClickClip)->second;
    // The listener keeps a plain reference to the audio source, so the source must stay on the
    // button's object for as long as the button can be clicked.
    button.onClick().addListener([&click] { click.play(); });
}

}  // namespace leap
