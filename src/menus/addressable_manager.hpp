#pragma once

#include <vector>

#include "core/singleton.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

/// Holds the interface art, one list of named sprites supplied with the art set, and at the
/// start of the main scene puts each sprite into every screen image and sprite field that
/// shows it. It survives scene loads, so the copy made in the splash serves the main scene.
class AddressableManager final : public Singleton<AddressableManager> {
public:
    /// `UILoaded` values: not told yet, loaded, failed to load.
    static constexpr int kUINotLoadedYet = 0;
    static constexpr int kUILoaded = 1;
    static constexpr int kUIFailedToLoad = -1;

    /// Load state of the interface art, set with the art set; the splash stops with its
    /// error popup on `kUIFailedToLoad`.
    int UILoaded = kUINotLoadedYet;
    /// The interface art, each sprite known by its name.
    std::vector<SpritePtr> sprites;

    /// Becomes the instance and survives scene loads, or removes its object.
    void awake() override;

    /// For each sprite of `sprites` in list order, the first name of the art's fixed name
    /// sequence equal to the sprite's name (exactly, letter case included) decides its
    /// targets among the screens of `MenuHandler::Instance`, and the sprite is written into
    /// all of them; names outside the sequence are ignored, and a name given again is
    /// written again, so the last sprite of a name wins. Targets not wired are skipped.
    void assignAddressableSprites();
};

}  // namespace leap
