/*
 * Checks that one video backdrop survives scene loads and stays the registered one. The first
 * keeper to appear registers itself for its world and moves its object out of the scene. A later
 * keeper finds the place taken and removes only its own component. Once the registered keeper is
 * destroyed, the place is free again.
 */
#include <gtest/gtest.h>

#include "gameplay/dont_destroy_video_on_load.hpp"
#include "platform/engine/world.hpp"
#include "support/services_world.hpp"

namespace leap {
namespace {

TEST(DontDestroyVideoOnLoad, ASecondKeeperLeavesTheFirstRegisteredAndRemovesOnlyItself) {
    World world;
    test::addServices(world);
    world.scenes().registerScene(
        1, [](World& w) { w.createObject("VideoBG").addComponent<DontDestroyVideoOnLoad>(); });
    world.scenes().loadNow(1);
    GameObject* kept = world.findPath("VideoBG");
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(DontDestroyVideoOnLoad::videoBG(world));
    EXPECT_EQ(&DontDestroyVideoOnLoad::videoBG(world)->gameObject(), kept);
    // Index -1 means the object no longer belongs to scene 1, so loading that scene again does not
    // take it away.
    EXPECT_EQ(kept->sceneIndex(), -1);

    world.scenes().loadScene(1);
    // The requested load and the removal of the second keeper are given two frames to finish
    // before anything is checked.
    world.step(1.0f / 60.0f);
    world.step(1.0f / 60.0f);

    const auto keepers = world.findObjectsOfType<DontDestroyVideoOnLoad>();
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(keepers.front(), DontDestroyVideoOnLoad::videoBG(world));
    EXPECT_EQ(&DontDestroyVideoOnLoad::videoBG(world)->gameObject(), kept);
    // The new scene's backdrop object is still there, without a keeper, in its scene.
    int backdrops = 0;
    for (Transform* root : world.roots()) {
        if (root->gameObject().name() == "VideoBG") {
            ++backdrops;
            if (&root->gameObject() != kept) {
                EXPECT_EQ(root->gameObject().getComponent<DontDestroyVideoOnLoad>(), nullptr);
                EXPECT_EQ(root->gameObject().sceneIndex(), 1);
            }
        }
    }
    EXPECT_EQ(backdrops, 2);
}

TEST(DontDestroyVideoOnLoad, ADestroyedKeeperLetsTheNextOneRegister) {
    World world;
    test::addServices(world);
    GameObject& first = world.createObject("VideoBG");
    first.addComponent<DontDestroyVideoOnLoad>();
    world.destroy(first);
    // The destroyed object needs a frame to go; only then must the registration read as empty.
    world.step(1.0f / 60.0f);
    EXPECT_FALSE(DontDestroyVideoOnLoad::videoBG(world));

    GameObject& second = world.createObject("VideoBG");
    auto& keeper = second.addComponent<DontDestroyVideoOnLoad>();
    EXPECT_EQ(DontDestroyVideoOnLoad::videoBG(world), &keeper);
}

}  // namespace
}  // namespace leap
