/*
 * Runs whole edits of one text field through the simulated input: a tap gives it focus, typed text
 * and keys change it, and Enter, Escape or a press elsewhere ends it. The label mirrors the text
 * and shows a trailing "|" while the edit runs. Finished texts gather in one list through the end
 * listener, so its contents tell a kept edit from a dropped one.
 */
#include "platform/ui/input_field.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text.hpp"
#include "ui_fixture.hpp"

namespace leap {
namespace {

// A 600x90 field around the canvas centre with its label, holding "Ann".
class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        GameObject& box = imageElement("Name", {0.0f, 0.0f}, {600.0f, 90.0f}).gameObject();
        label = &element("Text", {0.0f, 0.0f}, {560.0f, 80.0f}, &box).addComponent<Text>();
        field = &box.addComponent<InputField>();
        field->textComponent = *label;
        field->characterLimit = 6;
        field->setText("Ann");
        field->onEndEdit().addListener([this](const std::string& text) { ended.push_back(text); });
        frame();
    }
    void type(const std::string& text) {
        input().typeText(text);
        frame();
    }
    // The key is down for one frame and up for the next, so a second call with the same key counts
    // as a new press.
    void key(Key pressed) {
        input().pressKey(pressed);
        frame();
        input().releaseKey(pressed);
        frame();
    }

    Text* label = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapStartsAnEditThatTakesTypedTextUpToItsLimitAndEnterEndsIt) {
    type("x");
    EXPECT_EQ(field->text(), "Ann");  // not yet editing
    tap(kCentre);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(input().textInputWanted());
    EXPECT_EQ(label->text(), "Ann|");
    // In UTF-8 this letter takes two bytes but counts as one character: "Ann" and it make four,
    // leaving room for just the "be" of "belle".
    type("ë");
    type("\tbelle");
    EXPECT_EQ(field->text(), "Annëbe");  // six characters, the tab refused
    key(Key::Backspace);
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "Annë");
    // One Backspace takes the whole two-byte letter.
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "Ann");
    type("a");
    key(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(input().textInputWanted());
    EXPECT_EQ(label->text(), "Anna");
    EXPECT_EQ(ended, std::vector<std::string>{"Anna"});
}

TEST_F(InputFieldTest, APressElsewhereKeepsTheEditAndEscapePutsTheTextBack) {
    tap(kCentre);
    type("e");
    tap(kCentre + Vec2{0.0f, 600.0f});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Anne"});

    tap(kCentre);
    type("tte");
    // Goes back to the text this second edit began with, "Anne", and the end listener does not
    // run.
    key(Key::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "Anne");
    EXPECT_EQ(label->text(), "Anne");
    EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
}  // namespace leap
