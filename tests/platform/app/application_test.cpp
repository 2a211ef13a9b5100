/*
 * Checks which addresses an Application passes to its opener and when its pause listeners are
 * called. Each test adds the Application to a fresh World and records the callbacks in a local
 * vector, so both the number and the order of calls are compared.
 */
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
    // The file address and the shell text must be dropped before the opener is called, since this
    // opener records whatever it gets.
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/privacy"}));
}

TEST(Application, PauseListenersHearOnlyChanges) {
    World world;
    Application& app = world.addSystem<Application>();
    std::vector<bool> heard;
    app.addPauseListener([&heard](bool paused) { heard.push_back(paused); });
    app.setInBackground(true);
    // Repeating the current state must not reach the listener, so three calls give two reports.
    app.setInBackground(true);
    app.setInBackground(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(Application, ARemovedPauseListenerHearsNothingMore) {
    World world;
    Application& app = world.addSystem<Application>();
    std::vector<int> heard;
    const int first = app.addPauseListener([&heard](bool) { heard.push_back(1); });
    app.addPauseListener([&heard](bool) { heard.push_back(2); });
    app.setInBackground(true);
    app.removePauseListener(first);
    app.setInBackground(false);
    // The first change reaches both listeners in the order they were added; after the removal only
    // the second hears the next one.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

}  // namespace
}  // namespace leap
