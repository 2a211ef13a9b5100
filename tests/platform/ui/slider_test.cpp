/*
 * Checks a slider both from code and under the pointer: its value is clamped to the range, passed
 * to listeners and shown by the fill and the handle. The fixture builds the track with stretched
 * areas for both parts, so a fraction of the track maps directly to a canvas x from 340 to 740.
 * Listener calls gather in one list, which tests clear after setting up a range so that only the
 * changes under test remain. Values can be read at once, but world rects are compared after a
 * frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/slider.hpp"
#include "ui_fixture.hpp"

namespace leap {
namespace {

// A 400-unit track around the canvas centre with a fill and a 40-unit handle.
class SliderTest : public UiFixture {
protected:
    SliderTest() {
        GameObject& track = imageElement("Power", {0.0f, 0.0f}, {400.0f, 40.0f}).gameObject();
        slider = &track.addComponent<Slider>();
        GameObject& fillArea = element("Fill Area", {0.0f, 0.0f}, {0.0f, 0.0f}, &track);
        stretch(fillArea);
        fillImage = &imageElement("Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, &fillArea);
        fill = &fillImage->gameObject();
        GameObject& handleArea = element("Handle Area", {0.0f, 0.0f}, {0.0f, 0.0f}, &track);
        stretch(handleArea);
        handle = &imageElement("Handle", {0.0f, 0.0f}, {40.0f, 0.0f}, &handleArea).gameObject();
        slider->setFillRect(fill->getComponent<RectTransform>());
        slider->setHandleRect(handle->getComponent<RectTransform>());
        // Added last, so nothing the slider reports while it is being wired up ends in the list.
        slider->onValueChanged().addListener([this](float v) { changes.push_back(v); });
    }

    // A separate void function because GoogleTest's fatal assertions cannot be used in a
    // constructor.
    static void stretch(GameObject& object) {
        auto* rect = object.getComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->setSizeDelta({0.0f, 0.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
    }
    /// The canvas point at `fraction` along the track.
    static Vec2 along(float fraction) { return kCentre + Vec2{-200.0f + 400.0f * fraction, 0.0f}; }

    Slider* slider = nullptr;
    Image* fillImage = nullptr;
    GameObject* fill = nullptr;
    GameObject* handle = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndListenersRunOnlyOnChange) {
    slider->setMinValue(-100.0f);
    slider->setMaxValue(100.0f);
    changes.clear();
    struct Step {
        float set;
        float value;
    };
    for (const Step s : {Step{50.0f, 50.0f}, Step{50.0f, 50.0f}, Step{250.0f, 100.0f},
                         Step{100.0f, 100.0f}, Step{-1000.0f, -100.0f}}) {
        slider->setValue(s.set);
        EXPECT_EQ(slider->value(), s.value) << "set " << s.set;
    }
    // Five calls but three entries: the repeated 50 changes nothing, and neither does 100 after
    // 250 was clamped to 100.
    EXPECT_EQ(changes, (std::vector<float>{50.0f, 100.0f, -100.0f}));

    slider->setValueWithoutNotify(0.0f);
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(changes.size(), 3u);
    // Zero lies midway between -100 and 100: (0 + 100) / 200.
    EXPECT_EQ(slider->normalizedValue(), 0.5f);
}

TEST_F(SliderTest, NarrowingTheRangeReclampsTheValueWithListeners) {
    slider->setMaxValue(10.0f);
    slider->setValue(8.0f);
    changes.clear();
    // The value 8 no longer fits and drops to 5; listeners hear of it although nobody called
    // setValue.
    slider->setMaxValue(5.0f);
    EXPECT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(changes, (std::vector<float>{5.0f}));
    slider->setWholeNumbers(true);
    slider->setValue(2.4f);
    EXPECT_EQ(slider->value(), 2.0f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->setValue(0.25f);
    frame();
    const UiRect fillRect = fill->getComponent<RectTransform>()->worldRect();
    // The fill starts at the track's left end, 340, and ends a quarter along, at 440, which is
    // also the handle's centre.
    EXPECT_NEAR(fillRect.x, along(0.0f).x, 1e-3f);
    EXPECT_NEAR(fillRect.xMax(), along(0.25f).x, 1e-3f);
    EXPECT_NEAR(handle->getComponent<RectTransform>()->worldRect().center().x, along(0.25f).x,
                1e-3f);

    // A filled image shows the value as its fill amount and keeps its full rect.
    Image* image = fillImage;
    image->setType(ImageType::Filled);
    image->setFillMethod(FillMethod::Horizontal);
    // The slider looks at the image's type when the value changes, so this call switches from
    // resizing the fill to setting its fill amount; the rect goes back to the full 400.
    slider->setValue(0.75f);
    EXPECT_EQ(image->fillAmount(), 0.75f);
    frame();
    EXPECT_NEAR(fill->getComponent<RectTransform>()->worldRect().width, 400.0f, 1e-3f);
}

TEST_F(SliderTest, PressingTheTrackJumpsAndDraggingTheHandleKeepsTheGrip) {
    slider->setMaxValue(100.0f);
    // The handle still stands at the start of the track, so this press lands beside it, and the
    // value jumps to the pointer.
    press(along(0.8f));
    EXPECT_NEAR(slider->value(), 80.0f, 1e-3f);
    release(along(0.8f));

    // Grab the handle 10 units right of its centre and drag 40 units (a tenth) left.
    press(along(0.8f) + Vec2{10.0f, 0.0f});
    EXPECT_NEAR(slider->value(), 80.0f, 1e-3f) << "pressing the handle does not jump";
    move(along(0.7f) + Vec2{10.0f, 0.0f});
    EXPECT_NEAR(slider->value(), 70.0f, 1e-3f);
    // Beyond the end of the track, so the value stops at the maximum.
    move(along(1.5f));
    EXPECT_EQ(slider->value(), 100.0f);
    release(along(1.5f));

    // From here on the tap at a tenth must be ignored, leaving 100 in place.
    slider->setInteractable(false);
    tap(along(0.1f));
    EXPECT_EQ(slider->value(), 100.0f);
}

}  // namespace
}  // namespace leap
