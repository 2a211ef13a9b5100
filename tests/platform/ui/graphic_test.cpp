/*
 * Drives images, text labels and toggles through their setters and through simulated taps, then
 * reads back what they kept. Each test builds its own elements on the fixture's canvas. Setters
 * take effect at once, so frames are stepped only by the taps. A refused value must leave the old
 * one in place, and a LogCapture has to exist before the call whose warning it should see.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "ui_fixture.hpp"

namespace leap {
namespace {

class GraphicTest : public UiFixture {};

TEST_F(GraphicTest, FillAmountIsClampedForEveryMethod) {
    Image& image = imageElement("Cooldown", {0.0f, 0.0f}, {100.0f, 100.0f});
    image.setType(ImageType::Filled);
    struct Case {
        float set;
        float amount;
    };
    for (FillMethod method : {FillMethod::Radial360, FillMethod::Horizontal}) {
        image.setFillMethod(method);
        // Values outside 0..1 land on the nearer end, so -0.5 reads back as 0 and 1.5 as 1, while
        // the ends themselves are kept exactly.
        for (const Case c : {Case{0.4f, 0.4f}, Case{-0.5f, 0.0f}, Case{1.5f, 1.0f},
                             Case{1.0f, 1.0f}, Case{0.0f, 0.0f}}) {
            image.setFillAmount(c.set);
            EXPECT_EQ(image.fillAmount(), c.amount) << c.set;
        }
    }
}

TEST_F(GraphicTest, FillOriginMustExistForTheMethod) {
    Image& image = imageElement("Cooldown", {0.0f, 0.0f}, {100.0f, 100.0f});
    image.setFillOrigin(Image::kOrigin360Top);
    EXPECT_EQ(image.fillOrigin(), Image::kOrigin360Top);
    // Switching the method drops an origin that the new method does not have and falls back to
    // left.
    image.setFillMethod(FillMethod::Horizontal);
    EXPECT_EQ(image.fillOrigin(), Image::kOriginLeft) << "top is not a horizontal origin";
    LogCapture log;
    image.setFillOrigin(3);
    EXPECT_EQ(image.fillOrigin(), Image::kOriginLeft);
    EXPECT_TRUE(log.contains("ui: fill origin 3", LogLevel::Warning));
    image.setFillOrigin(Image::kOriginRight);
    EXPECT_EQ(image.fillOrigin(), Image::kOriginRight);
}

TEST_F(GraphicTest, TextVersionChangesOnlyWithWhatIsRasterized) {
    Text& label = element("Coins", {0.0f, 0.0f}, {200.0f, 50.0f}).addComponent<Text>();
    label.setText("12");
    const auto first = label.version();
    label.setText("12");
    label.setColor(Color::black());
    EXPECT_EQ(label.version(), first);
    label.setText("13");
    EXPECT_GT(label.version(), first);
    const auto second = label.version();
    label.setBold(true);
    label.setAlignment(TextAnchor::MiddleCenter);
    label.setFontSize(48);
    // Each of the three setters adds exactly one step, whereas repeating the text or changing the
    // colour added none.
    EXPECT_EQ(label.version(), second + 3);

    LogCapture log;
    label.setFontSize(0);
    EXPECT_EQ(label.fontSize(), 48);
    EXPECT_TRUE(log.contains("ui: font size 0", LogLevel::Warning));
}

TEST_F(GraphicTest, ToggleFlipsOnClickAndShowsItsMark) {
    GameObject& object = imageElement("Music", {0.0f, 0.0f}, {100.0f, 100.0f}).gameObject();
    auto& toggle = object.addComponent<Toggle>();
    Image& mark = imageElement("Checkmark", {0.0f, 0.0f}, {50.0f, 50.0f}, &object);
    // The mark covers the tapped centre; with its raycasts off, the hit goes to the toggle's own
    // image beneath.
    mark.setRaycastTarget(false);
    toggle.setGraphic(&mark);
    std::vector<bool> values;
    toggle.onValueChanged().addListener([&](bool on) { values.push_back(on); });

    tap(kCentre);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    // Already off, so no listener runs; the next call turns it on silently, which leaves the
    // second tap as the second recorded change.
    toggle.setIsOn(false);
    toggle.setIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.enabled());
    tap(kCentre);
    EXPECT_EQ(values, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace leap
