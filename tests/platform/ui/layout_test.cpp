/*
 * Checks where a vertical layout group puts its rows, in canvas units with y pointing up, so tops
 * get smaller down the list. The fixture builds the padded list and its three rows; a test changes
 * something, steps a frame so that layout runs, and compares world rects. Two parameterized suites
 * cover the child alignments and the changes made to a list that is already laid out. Expected
 * numbers derive from the list's top at 1210 less the top padding of 30, which gives 1180 for the
 * first row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/vertical_layout_group.hpp"
#include "ui_fixture.hpp"

namespace leap {
namespace {

// A 300x500 list around the canvas centre (x 390..690, y 710..1210) with three rows.
class LayoutTest : public UiFixture {
public:
    // Public, so the table of changes below can make them.
    using UiFixture::canvasObject;
    using UiFixture::element;
    using UiFixture::frame;
    using UiFixture::world;

protected:
    LayoutTest() {
        list = &element("List", {0.0f, 0.0f}, {300.0f, 500.0f});
        group = &list->addComponent<VerticalLayoutGroup>();
        // The order is left, right, top, bottom. Inside the 300x500 list this leaves 300 - 10 - 20
        // = 270 by 500 - 30 - 40 = 430, starting at x 400 and y 1180.
        group->setPadding({10.0f, 20.0f, 30.0f, 40.0f});
        group->setSpacing(5.0f);
        for (float height : {100.0f, 50.0f, 80.0f}) {
            rows.push_back(
                element("Row", {0.0f, 0.0f}, {200.0f, height}, list).getComponent<RectTransform>());
        }
    }

public:
    // Public like the names above, because the lambdas in the table of changes are not members of
    // the fixture and reach the list through a plain reference.
    GameObject* list = nullptr;
    VerticalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> rows;
};

struct AlignmentCase {
    const char* name;
    TextAnchor alignment;
    // Left edge shared by the three rows, which are all 200 wide.
    float firstLeft;
    float firstTop;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName builds the test names from
// it, so the names must be unique and hold only letters, digits or underscores.
void PrintTo(const AlignmentCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutAlignment : public LayoutTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(LayoutAlignment, StacksActiveChildrenTopToBottom) {
    const AlignmentCase c = GetParam();
    group->setChildAlignment(c.alignment);
    frame();
    // Rows are 100, 50 and 80 high with 5 between: 240 in all, inside 270x430.
    const std::vector<float> heights{100.0f, 50.0f, 80.0f};
    // Walks down from the expected first top by one row height and one spacing at a time: 1180,
    // then 1075, then 1020 for the upper alignment.
    float top = c.firstTop;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const UiRect got = rows[i]->worldRect();
        EXPECT_NEAR(got.yMax(), top, 1e-3f) << i;
        EXPECT_NEAR(got.height, heights[i], 1e-3f) << i;
        EXPECT_NEAR(got.x, c.firstLeft, 1e-3f) << i;
        top -= heights[i] + 5.0f;
    }
}

// The rows leave 270 - 200 = 70 units free across and 430 - 240 = 190 down. Upper left uses none
// of it, middle centre half (400 + 35 and 1180 - 95), lower right all (400 + 70 and 1180 - 190).
INSTANTIATE_TEST_SUITE_P(Alignments, LayoutAlignment,
                         ::testing::Values(AlignmentCase{"UpperLeft", TextAnchor::UpperLeft, 400.0f,
                                                         1180.0f},
                                           AlignmentCase{"MiddleCenter", TextAnchor::MiddleCenter,
                                                         435.0f, 1180.0f - 95.0f},
                                           AlignmentCase{"LowerRight", TextAnchor::LowerRight,
                                                         470.0f, 1180.0f - 190.0f}),
                         ::testing::PrintToStringParamName());

TEST_F(LayoutTest, InactiveChildrenLeaveNoGap) {
    rows[1]->gameObject().setActive(false);
    frame();
    // Only the first row's 100 and one spacing of 5 lie above; the hidden row takes its own
    // spacing with it.
    EXPECT_NEAR(rows[2]->worldRect().yMax(), 1180.0f - 105.0f, 1e-3f);
}

TEST_F(LayoutTest, ControlledChildrenFillTheInnerArea) {
    group->setChildControlWidth(true);
    group->setChildControlHeight(true);
    frame();
    // Inner 270 wide and 430 high; three rows share 430 - 10 of spacing.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rows' own sizes no longer count: each gets 420 / 3 = 140 in height, so the tops are
        // 140 + 5 = 145 apart.
        EXPECT_NEAR(rows[i]->worldRect().width, 270.0f, 1e-3f);
        EXPECT_NEAR(rows[i]->worldRect().height, 140.0f, 1e-3f);
        EXPECT_NEAR(rows[i]->worldRect().yMax(), 1180.0f - 145.0f * static_cast<float>(i), 1e-3f);
    }
}

TEST_F(LayoutTest, FitterGrowsTheListToItsRows) {
    auto* rect = list->getComponent<RectTransform>();
    // With the pivot on the top edge, a new height extends the list downwards from there.
    rect->setPivot({0.5f, 1.0f});
    list->addComponent<ContentSizeFitter>();
    frame();
    // Top padding, the rows with their spacing, and bottom padding: 310, well below the 500 the
    // list was built with, so the fitter shrinks it first.
    EXPECT_NEAR(rect->rect().height, 30.0f + 240.0f + 40.0f, 1e-3f);
    element("Row", {0.0f, 0.0f}, {200.0f, 60.0f}, list);
    frame();
    // The fourth row adds its 60 and one more spacing of 5 to the 240.
    EXPECT_NEAR(rect->rect().height, 30.0f + 305.0f + 40.0f, 1e-3f);
}

/// A change made after the list was laid out, and the tops of the active rows it leads to.
struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get everything from
    // the fixture argument.
    void (*change)(LayoutTest&);
    std::vector<float> tops;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class LaidOutListChange : public LayoutTest, public ::testing::WithParamInterface<ChangeCase> {};

// Layout runs only where something changed; each kind of change must be seen by the next
// frame's layout, however long the list has been laid out already.
TEST_P(LaidOutListChange, IsLaidOutByTheNextFrame) {
    const ChangeCase c = GetParam();
    // The list is settled before the change; otherwise its very first layout would produce the
    // right tops even if the change itself went unnoticed.
    frame();
    frame();
    c.change(*this);
    frame();
    std::vector<float> tops;
    // Goes in creation order, not sibling order, so a reordered list gives tops that do not
    // descend. Hidden rows are left out, which shortens the list to compare.
    for (const RectTransform* row : rows) {
        if (row->gameObject().activeInHierarchy()) {
            tops.push_back(row->worldRect().yMax());
        }
    }
    ASSERT_EQ(tops.size(), c.tops.size());
    for (std::size_t i = 0; i < tops.size(); ++i) {
        EXPECT_NEAR(tops[i], c.tops[i], 1e-3f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LaidOutListChange,
    ::testing::Values(
        ChangeCase{"RowHidden",
                   [](LayoutTest& fixture) { fixture.rows[1]->gameObject().setActive(false); },
                   {1180.0f, 1075.0f}},
        ChangeCase{"RowShownAgain",
                   [](LayoutTest& fixture) {
                       fixture.rows[1]->gameObject().setActive(false);
                       // Lays the list out without the row. Without this frame, hiding and showing
                       // would cancel out before any layout ran.
                       fixture.frame();
                       fixture.rows[1]->gameObject().setActive(true);
                   },
                   {1180.0f, 1075.0f, 1020.0f}},
        ChangeCase{"RowResized",
                   [](LayoutTest& fixture) {
                       // 40 units shorter than before, so both rows below move up by 40.
                       fixture.rows[0]->setSizeDelta({200.0f, 60.0f});
                   },
                   {1180.0f, 1115.0f, 1060.0f}},
        ChangeCase{"RowsReordered",
                   [](LayoutTest& fixture) { fixture.rows[2]->transform().setSiblingIndex(0); },
                   {1095.0f, 990.0f, 1180.0f}},
        ChangeCase{"SpacingChanged",
                   [](LayoutTest& fixture) { fixture.group->setSpacing(15.0f); },
                   {1180.0f, 1065.0f, 1000.0f}},
        ChangeCase{"PaddingChangedWhileTheListWasHidden",
                   [](LayoutTest& fixture) {
                       // The frame passes while the list is hidden, so the new top padding of 50
                       // must still be picked up once it is shown: 1210 - 50 = 1160.
                       fixture.list->setActive(false);
                       fixture.group->setPadding({10.0f, 20.0f, 50.0f, 40.0f});
                       fixture.frame();
                       fixture.list->setActive(true);
                   },
                   {1160.0f, 1055.0f, 1000.0f}},
        ChangeCase{"PaddingChangedWhileAPlainParentWasHidden",
                   [](LayoutTest& fixture) {
                       // An object without a RectTransform between canvas and list. The list
                       // itself stays active here and is hidden only through this parent, so its
                       // own active flag does not change.
                       GameObject& plain =
                           fixture.world.createObject("Plain", &fixture.canvasObject->transform());
                       fixture.list->transform().setParent(&plain.transform(), false);
                       fixture.frame();
                       plain.setActive(false);
                       fixture.group->setPadding({10.0f, 20.0f, 50.0f, 40.0f});
                       fixture.frame();
                       plain.setActive(true);
                   },
                   {1160.0f, 1055.0f, 1000.0f}},
        ChangeCase{
            "ListMovedWhileHiddenUnderAParent",
            [](LayoutTest& fixture) {
                GameObject& panel = fixture.element("Panel", {0.0f, 100.0f}, {300.0f, 500.0f});
                panel.setActive(false);
                // False keeps the local placement instead of the world one. The list is thus
                // centred on the panel, 100 higher than before, and each top rises by 100.
                fixture.list->transform().setParent(&panel.transform(), false);
                fixture.frame();
                panel.setActive(true);
            },
            {1280.0f, 1175.0f, 1120.0f}}),
    [](const ::testing::TestParamInfo<ChangeCase>& change) {
        return std::string(change.param.name);
    });

TEST_F(LayoutTest, AStretchedElementFollowsItsParentsNewSize) {
    GameObject& fill = element("Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, &rows[0]->gameObject());
    auto* rect = fill.getComponent<RectTransform>();
    // Anchored to all four sides with a zero size delta, the element has exactly the row's rect,
    // so a change to the row alone must reach it.
    rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    frame();
    frame();
    rows[0]->setSizeDelta({150.0f, 100.0f});
    frame();
    EXPECT_NEAR(rect->worldRect().width, 150.0f, 1e-3f);
    EXPECT_NEAR(rect->worldRect().x, rows[0]->worldRect().x, 1e-3f);
}

}  // namespace
}  // namespace leap
