#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
class Text;
class Transform;
class World;

/// Keeps the home screen up while the menu is in its main state (at launch and after a
/// run's Home), with the level that plays next and the home music; its play button starts
/// that Classic level. It stands where the main menu will go.
class HomeScreenSwitch final : public Component {
public:
    Ref<GameObject> screen;
    Ref<GameObject> playButton;
    Ref<Text> levelText;

    void update() override;
    /// Click sound, then the stored Classic level starts.
    void onClickPlay();

private:
    void show(bool visible);
    bool shown_ = false;
};

/// The home screen: "Canvas/HomeScreen" (title and Canvas/HomeScreen/LevelText) and its
/// play button "Canvas/PlayButton".
void buildHomeScreen(World& world, Transform& canvas);

}  // namespace leap
