#include <gtest/gtest.h>

#include "platform/app/application.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

TEST(Application, OpensOnlyWebAddressesThroughTheOpener) {
    World world;
    Application& app = world.addSystem<Application>();
    std::vector<std::string> handed;
    app.setUrlOpener([&handed](const std::string& url) {
        handed.push_back(url);
        return true;
    });
    app.openURL("https://example.org/privacy");
    app.openURL("file:///etc/passwd");
    app.openURL("; rm -rf ~");
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/privacy"}));
}

TEST(Application, PauseListenersHearOnlyChanges) {
    World world;
    Application& app = world.addSystem<Application>();
    std::vector<bool> heard;
    app.addPauseListener([&heard](bool paused) { heard.push_back(paused); });
    app.setInBackground(true);
    app.setInBackground(true);
    app.setInBackground(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace leap
