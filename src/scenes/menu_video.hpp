#pragma once

#include "platform/engine/component.hpp"

namespace leap {

class World;

/// Shows the menus' video backdrop while the menus are up and hides it during a run, so
/// the run's world shows through the HUD. The backdrop keeps playing while hidden.
class MenuVideoSwitch final : public Component {
public:
    void lateUpdate() override;
};

/// The menus' video backdrop "MenuVideo": a root canvas drawn under the game's canvas
/// (child "Frame", the picture the video plays into) with the video player of the
/// menu_bg frames and the keeper that carries it across scene loads. Built once: while a
/// kept backdrop lives, nothing is built.
void buildMenuVideo(World& world);

}  // namespace leap
