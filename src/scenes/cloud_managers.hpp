#pragma once

namespace leap {

class World;

/// Makes the cloud manager and the push-message listener, which live on across scene
/// loads, when the game has a cloud service; a game without one keeps the offline manager.
/// The splash scene calls it, and so does a start that skips the splash.
void buildCloudManagers(World& world);

}  // namespace leap
