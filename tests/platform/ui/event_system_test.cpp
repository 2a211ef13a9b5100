/*
 * Exercises pointer handling from hit testing up to button clicks. Tests place elements around
 * kCentre in canvas units, run a frame, then either raycast at a converted window point or drive
 * presses, moves and releases through the fixture. The hit tests settle which graphic receives a
 * point, and the button tests build on that by counting listener calls. The last tests cover taps
 * requested through the event system itself, including the reasons it gives for refusing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/text.hpp"
#include "ui_fixture.hpp"

namespace leap {
namespace {

class HitTest : public UiFixture {};

TEST_F(HitTest, TopmostRaycastTargetTakesThePointer) {
    // Back reaches 200 units from the centre, Front covers x from 50 to 150 and Inner covers x
    // from -150 to -50. Inner is a child of Back, so it is drawn over its parent. The point 150
    // above the centre touches Back alone, and 300 above it misses everything.
    GameObject& back = imageElement("Back", {0.0f, 0.0f}, {400.0f, 400.0f}).gameObject();
    GameObject& front = imageElement("Front", {100.0f, 0.0f}, {100.0f, 100.0f}).gameObject();
    GameObject& inner =
        imageElement("Inner", {-100.0f, 0.0f}, {100.0f, 100.0f}, &back).gameObject();
    frame();

    EXPECT_EQ(&events().raycast(screen(kCentre + Vec2{100.0f, 0.0f}))->gameObject(), &front);
    EXPECT_EQ(&events().raycast(screen(kCentre + Vec2{-100.0f, 0.0f}))->gameObject(), &inner);
    EXPECT_EQ(&events().raycast(screen(kCentre + Vec2{0.0f, 150.0f}))->gameObject(), &back);
    EXPECT_EQ(events().raycast(screen(kCentre + Vec2{0.0f, 300.0f})), nullptr);

    // Moving the front sibling to the back lets its parent's subtree cover it.
    front.transform().setAsFirstSibling();
    // No frame runs after the reorder, so the raycast has to use the current sibling order. Inner
    // does not reach x = 100, which leaves Back as the topmost hit there.
    EXPECT_EQ(&events().raycast(screen(kCentre + Vec2{100.0f, 0.0f}))->gameObject(), &back);
}

TEST_F(HitTest, InactiveDisabledAndNonTargetGraphicsLetThePointerThrough) {
    // Four elements are stacked over Back at the same point, and each must be passed over for its
    // own reason: inactive object, raycast target off, disabled component, and a text with its
    // raycast target off.
    GameObject& back = imageElement("Back", {0.0f, 0.0f}, {400.0f, 400.0f}).gameObject();
    GameObject& hidden = imageElement("Hidden", {0.0f, 0.0f}, {100.0f, 100.0f}).gameObject();
    Image& ghost = imageElement("Ghost", {0.0f, 0.0f}, {100.0f, 100.0f});
    Image& off = imageElement("Off", {0.0f, 0.0f}, {100.0f, 100.0f});
    GameObject& label = element("Label", {0.0f, 0.0f}, {100.0f, 100.0f});
    hidden.setActive(false);
    ghost.setRaycastTarget(false);
    off.setEnabled(false);
    label.addComponent<Text>().setRaycastTarget(false);
    frame();
    EXPECT_EQ(&events().raycast(screen(kCentre))->gameObject(), &back);
}

TEST_F(HitTest, HigherSortingOrderCanvasIsOnTop) {
    GameObject& low = imageElement("Low", {0.0f, 0.0f}, {100.0f, 100.0f}).gameObject();
    GameObject& popupRoot = world.createObject("Popup");
    // Sorting order decides between canvases before sibling order matters. The popup wins at 5 and
    // loses at -1 to the fixture's canvas, and the second raycast sees the change without another
    // frame.
    popupRoot.addComponent<Canvas>().setSortingOrder(5);
    GameObject& popup =
        imageElement("Panel", {0.0f, 0.0f}, {100.0f, 100.0f}, &popupRoot).gameObject();
    frame();
    EXPECT_EQ(&events().raycast(screen(kCentre))->gameObject(), &popup);
    popupRoot.getComponent<Canvas>()->setSortingOrder(-1);
    EXPECT_EQ(&events().raycast(screen(kCentre))->gameObject(), &low);
}

TEST_F(HitTest, MaskClipsPointerHitsToItsRect) {
    GameObject& view = element("View", {0.0f, 0.0f}, {200.0f, 200.0f});
    view.addComponent<RectMask2D>();
    // Row spans 50 to 250 above the centre while the mask ends at 100. The point at 80 lies in
    // both, but 150 lies in Row only and is clipped. View has no graphic of its own, so that
    // raycast returns null.
    GameObject& row = imageElement("Row", {0.0f, 150.0f}, {200.0f, 200.0f}, &view).gameObject();
    frame();
    EXPECT_EQ(&events().raycast(screen(kCentre + Vec2{0.0f, 80.0f}))->gameObject(), &row);
    EXPECT_EQ(events().raycast(screen(kCentre + Vec2{0.0f, 150.0f})), nullptr);
}

TEST_F(HitTest, PointerOverUiAnswersForTheCurrentTouch) {
    imageElement("Pause", {0.0f, 0.0f}, {100.0f, 100.0f});
    struct Case {
        Vec2 at;
        bool over;
    };
    // A nonzero pointer id shows that the answer belongs to the touch asked about. Once the touch
    // has been released and the frames have run, the answer is false even for the point that was
    // over the element.
    for (const Case c : {Case{kCentre, true}, Case{kCentre + Vec2{300.0f, 0.0f}, false}}) {
        input().pressPointer(4, screen(c.at));
        frame();
        EXPECT_EQ(events().isPointerOverGameObject(4), c.over);
        input().releasePointer(4, screen(c.at));
        frame();
        frame();
        EXPECT_FALSE(events().isPointerOverGameObject(4)) << "no touch, nothing over";
    }
    press(kCentre);
    EXPECT_TRUE(events().isPointerOverGameObject());
}

// Puts one 200x100 button at the centre and counts its clicks. Tests that add their own listeners
// still have this one attached until they remove it.
class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        image = &imageElement("Play", {0.0f, 0.0f}, {200.0f, 100.0f});
        button = &image->gameObject().addComponent<Button>();
        button->onClick().addListener([this] { ++clicks; });
    }

    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnReleaseOverTheButton) {
    press(kCentre);
    EXPECT_EQ(clicks, 0) << "a press alone does not click";
    EXPECT_TRUE(button->isPressed());
    // 90 units to the right is still inside the button's half width of 100, so a finger that
    // slides between press and release still clicks.
    release(kCentre + Vec2{90.0f, 0.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
}

// A click needs the press and the release on the same button, and the button interactable at both
// moments. Each sequence breaks one of these conditions, so the count stays at 0 throughout.
TEST_F(ButtonTest, NoClickWhenReleasedElsewhereOrNotInteractable) {
    press(kCentre);
    move(kCentre + Vec2{300.0f, 0.0f});
    EXPECT_FALSE(button->isPressed()) << "pressed look only while over it";
    release(kCentre + Vec2{300.0f, 0.0f});

    // Pressed elsewhere, released over it.
    press(kCentre + Vec2{300.0f, 0.0f});
    release(kCentre);

    button->setInteractable(false);
    tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->stateTint(), button->colors().disabledColor);

    // Made non-interactable between press and release.
    button->setInteractable(true);
    press(kCentre);
    button->setInteractable(false);
    release(kCentre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ControlCoveredByAnotherElementIsNotClicked) {
    // Created after the button as its sibling, the 400x400 cover lies on top and hides all of it.
    // Deactivating the cover makes the same tap click.
    GameObject& cover = imageElement("Cover", {0.0f, 0.0f}, {400.0f, 400.0f}).gameObject();
    tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events().clickability(button->gameObject()), Clickability::Blocked);
    cover.setActive(false);
    tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectNextClick) {
    std::vector<std::string> calls;
    // Declared before the first listener so that the lambda can capture it by reference. The real
    // id is assigned below, before any tap reads it.
    ListenerId second = 0;
    button->onClick().addListener([&] {
        calls.push_back("first");
        button->onClick().addListener([&] { calls.push_back("added"); });
        button->onClick().removeListener(second);
    });
    second = button->onClick().addListener([&] { calls.push_back("second"); });
    tap(kCentre);
    // The listener added during the click waits for a later one, while the removed listener is
    // skipped at once because its turn had not come yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // This also drops the fixture's click counter and the listener added during the first tap, so
    // the second tap reaches just the new one.
    button->onClick().removeAllListeners();
    button->onClick().addListener([&] { calls.push_back("only"); });
    tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"only"}));
}

// Press and release are each reported once: the extra frames while held add no second "down", and
// the release counts even 500 units away from the button.
TEST_F(ButtonTest, HoldButtonReportsPressAndRelease) {
    std::vector<std::string> events;
    button->onPointerDown().addListener([&] { events.push_back("down"); });
    button->onPointerUp().addListener([&] { events.push_back("up"); });
    press(kCentre);
    frame();
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down"}));
    release(kCentre + Vec2{500.0f, 0.0f});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"})) << "released anywhere";

    // Hidden while held: the hold ends rather than sticking.
    press(kCentre);
    button->gameObject().setActive(false);
    // Deactivating the object reports "up" immediately, with no frame in between. The list is then
    // down, up, down, up, and the real release afterwards must not add a fifth entry.
    EXPECT_EQ(events.back(), "up");
    EXPECT_EQ(events.size(), 4u);
    release(kCentre);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(ButtonTest, PressedTintMultipliesTheImageColour) {
    image->setColor({0.33f, 0.33f, 0.33f, 1.0f});
    press(kCentre);
    const Color pressed = button->colors().pressedColor;
    // The tint is multiplied in when drawing, channel by channel, and the stored colour stays as
    // it was. That is why the drawn colour returns to it after the release.
    EXPECT_NEAR(image->drawColor().r, 0.33f * pressed.r, 1e-6f);
    EXPECT_EQ(image->color(), (Color{0.33f, 0.33f, 0.33f, 1.0f})) << "own colour untouched";
    release(kCentre);
    EXPECT_EQ(image->drawColor(), image->color());
}

TEST_F(ButtonTest, TwoFingersPressTwoButtonsIndependently) {
    GameObject& right = imageElement("Right", {300.0f, 0.0f}, {100.0f, 100.0f}).gameObject();
    int rightClicks = 0;
    right.addComponent<Button>().onClick().addListener([&] { ++rightClicks; });
    // Each pointer id keeps its own pressed button. Finger 2 lifts first and clicks only the right
    // button, and finger 1 can still complete its click afterwards.
    press(kCentre, 1);
    press(kCentre + Vec2{300.0f, 0.0f}, 2);
    release(kCentre + Vec2{300.0f, 0.0f}, 2);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(clicks, 0);
    release(kCentre, 1);
    EXPECT_EQ(clicks, 1);
}

// tapObject() only starts the tap. The click arrives on the second frame, so a caller has to keep
// running frames before looking for its effect.
TEST_F(ButtonTest, TapObjectClicksThroughTheEventSystem) {
    ASSERT_EQ(events().clickability(button->gameObject()), Clickability::Clickable);
    ASSERT_TRUE(events().tapObject(button->gameObject()));
    EXPECT_EQ(clicks, 0) << "the tap lands on the next frames";
    frame();
    EXPECT_EQ(clicks, 0);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TapObjectRefusesWhatAFingerCouldNotClick) {
    GameObject& label = element("Label", {0.0f, 300.0f}, {100.0f, 100.0f});
    label.addComponent<Text>();
    // 2000 units from the centre is far beyond the canvas's half width of 540, so this button is
    // active and interactable but out of reach.
    GameObject& far = imageElement("Far", {2000.0f, 0.0f}, {100.0f, 100.0f}).gameObject();
    far.addComponent<Button>();
    struct Case {
        GameObject* object;
        Clickability expected;
    };
    button->setInteractable(false);
    GameObject& hidden = imageElement("Hidden", {0.0f, -300.0f}, {100.0f, 100.0f}).gameObject();
    hidden.addComponent<Button>();
    hidden.setActive(false);
    LogCapture log;
    // Each object fails for a different reason, and tapObject() must return false wherever
    // clickability() reports something other than Clickable. The label has a graphic but no
    // button, which makes it NoControl.
    for (const Case c : {Case{&button->gameObject(), Clickability::NotInteractable},
                         Case{&label, Clickability::NoControl}, Case{&far, Clickability::OffScreen},
                         Case{&hidden, Clickability::Inactive}}) {
        EXPECT_EQ(events().clickability(*c.object), c.expected) << c.object->name();
        EXPECT_FALSE(events().tapObject(*c.object));
    }
    EXPECT_TRUE(log.contains("ui: cannot tap 'Canvas/Play': not interactable", LogLevel::Warning));
    frame();
    frame();
    EXPECT_EQ(input().touchCount(), 0) << "nothing was tapped";
}

TEST_F(ButtonTest, TapScreenRefusesWhilePointerZeroIsHeld) {
    // The held pointer is away from the button, yet the tap is still refused: what matters is that
    // pointer 0 is in use, not where it is.
    press(kCentre + Vec2{300.0f, 0.0f});
    LogCapture log;
    EXPECT_FALSE(events().tapScreen(screen(kCentre)));
    EXPECT_TRUE(log.contains("ui: cannot tap while pointer 0 is held", LogLevel::Warning));
}

}  // namespace
}  // namespace leap
