/*
 * Creates the cloud manager and the message listener as separate objects, each taking its setting
 * from the content tables.
 */
#include "scenes/cloud_managers.hpp"

#include "core/services.hpp"
#include "online/firebase_init.hpp"
#include "online/firebase_manager.hpp"
#include "platform/engine/world.hpp"
#include "scenes/content.hpp"

namespace leap {

void buildCloudManagers(World& world) {
    // Once a manager exists, a later call returns here, so the pair is not made twice.
    if (!world.system<Services>().hasCloudClient() || FirebaseManager::exists(world)) {
        return;
    }
    world.createObject("FirebaseManager").addComponent<FirebaseManager>().leaderboardRows =
        gameContent().leaderboard.rows;
    GameObject& listener = world.createObject("FirebaseInit");
    listener.addComponent<FirebaseInit>().pollSeconds = gameContent().cloud.messagePollSeconds;
    world.dontDestroyOnLoad(listener);
}

}  // namespace leap
