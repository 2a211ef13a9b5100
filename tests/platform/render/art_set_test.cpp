/*
 * Loads the art folder from the source tree and checks what a set offers by name: its ordered
 * interface pictures, sprites whose textures load when first asked for, and variants made for
 * another scale. Look-ups of unknown names give null, while an unreadable or malformed folder
 * gives a set that is not ok. Log output is captured before the failing calls so that the reports
 * can be checked.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/log.hpp"
#include "platform/render/art_set.hpp"
#include "support/source_dir.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

std::filesystem::path shippedArt() {
    return test::sourceDir() / "assets" / "art";
}

TEST(ArtSet, ShippedSetListsTheInterfacePicturesInOrderAndLoadsOnDemand) {
    const ArtSet art = ArtSet::load(shippedArt(), 0.5f, 1.0f);
    ASSERT_TRUE(art.ok()) << art.error();
    ASSERT_EQ(art.uiSprites().size(), 193u);
    EXPECT_EQ(art.uiSprites().front()->name(), "bg");
    EXPECT_EQ(art.uiSprites().back()->name(), "dialogueBox1");

    const SpritePtr coin = art.find("coin");
    ASSERT_NE(coin, nullptr);
    // Has to come before texture(), which is what loads the picture.
    EXPECT_FALSE(coin->isTextureLoaded());
    EXPECT_EQ(coin->texture()->width(), 60);
    EXPECT_NEAR(coin->worldSize().x, 0.6f, 1e-5f);

    const SpritePtr bar = art.find("dimondBar");
    EXPECT_GT(bar->borderLeft, 0.0f);
    // Names are case sensitive: the set does hold a picture called bg.
    EXPECT_EQ(art.find("Bg"), nullptr);
}

TEST(ArtSet, PictureAtAnotherScaleIsMadeOnceAndStretchedToIt) {
    const ArtSet art = ArtSet::load(shippedArt(), 0.5f, 1.0f);
    ASSERT_TRUE(art.ok()) << art.error();
    // A 1080x1920 backdrop drawn 720x960.
    const SpritePtr backdrop = art.find("bg_basic", {720.0f / 1080.0f, 0.5f});
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop, art.find("bg_basic", {720.0f / 1080.0f, 0.5f}));
    EXPECT_NE(backdrop, art.find("bg_basic"));
    EXPECT_EQ(backdrop->texture()->width(), 720);
    EXPECT_EQ(backdrop->texture()->height(), 960);
    EXPECT_TRUE(backdrop->texture()->opaque()) << "stretched edge to edge";

    const SpritePtr bar = art.find("dimondBar", {0.25f, 0.25f});
    // The set was loaded at scale 0.5, so asking for 0.25 halves the border of the default sprite.
    EXPECT_FLOAT_EQ(bar->borderLeft, art.find("dimondBar")->borderLeft * 0.5f);
    EXPECT_EQ(art.find("no such picture", {1.0f, 1.0f}), nullptr);
    LogCapture log;
    // A zero scale is logged as an error and answered with the default sprite.
    EXPECT_EQ(art.find("coin", {0.0f, 1.0f}), art.find("coin"));
    EXPECT_TRUE(log.contains("art:", LogLevel::Error));
}

TEST(ArtSet, MissingOrBrokenFolderIsReportedNotFatal) {
    LogCapture log;
    const ArtSet missing = ArtSet::load("/nonexistent/art");
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(log.contains("art: cannot read", LogLevel::Error));

    test::TempDir dir;
    // Well-formed JSON, but with a number under files, which must leave the set empty.
    std::ofstream(dir.path() / "manifest.json") << "{\"files\": 3}";
    const ArtSet broken = ArtSet::load(dir.path());
    EXPECT_FALSE(broken.ok());
    EXPECT_EQ(broken.size(), 0u);
}

}  // namespace
}  // namespace leap
