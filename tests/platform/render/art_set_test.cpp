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
    EXPECT_FALSE(coin->isTextureLoaded());
    EXPECT_EQ(coin->texture()->width(), 60);
    EXPECT_NEAR(coin->worldSize().x, 0.6f, 1e-5f);

    const SpritePtr bar = art.find("dimondBar");
    EXPECT_GT(bar->borderLeft, 0.0f);
    EXPECT_EQ(art.find("Bg"), nullptr);
}

TEST(ArtSet, MissingOrBrokenFolderIsReportedNotFatal) {
    LogCapture log;
    const ArtSet missing = ArtSet::load("/nonexistent/art");
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(log.contains("art: cannot read", LogLevel::Error));

    test::TempDir dir;
    std::ofstream(dir.path() / "manifest.json") << "{\"files\": 3}";
    const ArtSet broken = ArtSet::load(dir.path());
    EXPECT_FALSE(broken.ok());
    EXPECT_EQ(broken.size(), 0u);
}

}  // namespace
}  // namespace leap
