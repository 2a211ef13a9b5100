/*
 * Builds the daily missions screen and connects it to its logic. The handler goes on the screen
 * object first and takes its period, catalogue and reward sprites, because the close button and
 * the rows built afterwards refer to it. Each row then links both ways: its tab holds the handler
 * and the row's widgets, and the handler's list gains the tab. Labels created empty are handed to
 * the handler or a tab, while replaceable pictures are also recorded in the image slots.
 */
#include "scenes/daily_missions_screen.hpp"

#include <string>

#include "menus/menu_image_slots.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "progression/daily_mission_handler.hpp"
#include "progression/ui_mission_tab.hpp"
#include "scenes/art_library.hpp"
#include "scenes/claim_effect.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

constexpr Vec2 kPanelAt{0.0f, 40.0f};
constexpr Vec2 kPanelSize{940.0f, 1100.0f};
constexpr Vec2 kRowSize{860.0f, 240.0f};
constexpr float kFirstRowY = 150.0f;
// Rows are 240 tall, so this step leaves a gap of 10. Slots 0, 1 and 2 land at y 150, -100 and
// -350, and the last ends at -470, inside the panel's bottom edge at -550. A fourth would be
// centred at -600, off the panel.
constexpr float kRowStep = 250.0f;
constexpr Vec2 kClaimEffectSize{360.0f, 360.0f};

void missionRow(World& world, Transform& panel, DailyMissionHandler& missions, int slot,
                const Prefab& effect, MenuImageSlots& slots) {
    const float y = kFirstRowY - static_cast<float>(slot) * kRowStep;
    Image& card = menu_parts::panel(world, "Mission" + std::to_string(slot + 1), panel, "mission",
                                    {0.0f, y}, kRowSize);
    slots.DailyMissionsScreen.MissionCards.emplace_back(card);
    auto& row = card.gameObject().addComponent<UI_MissionTab>();
    row.dailyMissionHandler = missions;
    row.claimVFX = effect;
    Transform& face = card.transform();
    row.description = label(world, "Description", face, "", {-150.0f, 62.0f}, {520.0f, 64.0f}, 38,
                            kInk, TextAnchor::MiddleLeft);
    Slider& bar = menu_parts::loadingSlider(world, "MissionBar", face, "bar_bg_blue", "bar",
                                            {-150.0f, -10.0f}, {520.0f, 46.0f});
    row.missionBar = bar;
    slots.DailyMissionsScreen.BarTracks.emplace_back(bar.gameObject().getComponent<Image>());
    // The fill picture has no reference of its own, so it is looked up by child name. Both lookups
    // are dereferenced untested, so the slider must keep a FillArea holding a Fill.
    slots.DailyMissionsScreen.BarFills.emplace_back(
        bar.transform().find("FillArea")->find("Fill")->gameObject().getComponent<Image>());
    row.progressCount =
        label(world, "ProgressCount", face, "", {-150.0f, -66.0f}, {300.0f, 50.0f}, 32);

    // The reward column spans x 105 to 225, ending where the claim button begins (320 - 95 = 225);
    // widening either one makes them overlap.
    Image& rewardBG =
        menu_parts::panel(world, "RewardBG", face, "icon bg", {165.0f, 22.0f}, {120.0f, 120.0f});
    slots.DailyMissionsScreen.RewardBGs.emplace_back(rewardBG);
    row.rewardImage = image(world, "RewardImage", rewardBG.transform(), "dimonds 1", {0.0f, 0.0f},
                            {80.0f, 80.0f});
    row.rewardCount = label(world, "RewardCount", face, "", {165.0f, -70.0f}, {160.0f, 50.0f}, 36);

    Button& claim = button(world, "ClaimButton", face, "claim", {320.0f, 0.0f}, {190.0f, 80.0f},
                           call(row, &UI_MissionTab::claimButtonClicked));
    // The button starts disabled, so a tap cannot claim before the mission logic enables it.
    claim.setInteractable(false);
    row.claimBtn = claim;
    slots.DailyMissionsScreen.ClaimButtons.emplace_back(claim.gameObject().getComponent<Image>());
    // Takes exactly the claim button's place and size, and starts hidden so that the two pictures
    // do not show on top of each other.
    Image& completed =
        image(world, "CompletedImage", face, "claimed", {320.0f, 0.0f}, {190.0f, 80.0f});
    completed.gameObject().setActive(false);
    row.completedImage = completed;
    slots.DailyMissionsScreen.CompletedImages.emplace_back(completed);
    // Rows are built in slot order, so the tab of Mission1 comes first in the handler's list and
    // the others follow in order.
    missions.allMissionTabs.emplace_back(row);
}

}  // namespace

GameObject& buildDailyMissionsScreen(World& world, Transform& canvas, const GameContent& content,
                                     MenuImageSlots& slots) {
    GameObject& screen = menu_parts::menuScreen(world, canvas, "DailyMissionsScreen", "bg");
    slots.DailyMissionsScreen.BG =
        screen.transform().find("Background")->gameObject().getComponent<Image>();
    auto& missions = screen.addComponent<DailyMissionHandler>();
    missions.msToWait = static_cast<double>(content.periods.dailyMissionsMs);
    missions.allMissions = content.missionCatalogue;
    const ArtLibrary& art = world.system<ArtLibrary>();
    missions.gemReward = art.sprite("dimonds 1");
    missions.coinReward = art.sprite("icon_golds copy");

    Image& panel =
        menu_parts::panel(world, "Panel", screen.transform(), "Group 47", kPanelAt, kPanelSize);
    slots.DailyMissionsScreen.Panel = panel;
    Transform& inside = panel.transform();
    // Offsets below are measured from the panel's centre. Here top is 550, which puts the heading
    // at y 465 and the timer at 330; the timer's lower edge, 285, stays just above the first row's
    // upper edge, 270.
    const float top = kPanelSize.y / 2.0f;
    label(world, "Heading", inside, "DAILY MISSIONS", {0.0f, top - 85.0f}, {700.0f, 100.0f}, 60,
          kPaper);
    Button& close =
        button(world, "CloseButton", inside, "cross", {kPanelSize.x / 2.0f - 60.0f, top - 20.0f},
               {110.0f, 110.0f}, call(missions, &DailyMissionHandler::onClickCloseBtn));
    slots.DailyMissionsScreen.CloseButton = close.gameObject().getComponent<Image>();

    GameObject& timer = rect(world, "Timer", inside, {0.0f, top - 220.0f}, {800.0f, 90.0f});
    slots.DailyMissionsScreen.TimerIcon =
        image(world, "Icon", timer.transform(), "timer icon", {-340.0f, 0.0f}, {80.0f, 80.0f});
    label(world, "Caption", timer.transform(), "NEW MISSIONS IN", {-70.0f, 0.0f}, {440.0f, 60.0f},
          36, kInk, TextAnchor::MiddleLeft);
    missions.timer = label(world, "Text", timer.transform(), "", {260.0f, 0.0f}, {300.0f, 70.0f},
                           46, kInk, TextAnchor::MiddleLeft);

    const Prefab effect = claimEffectPrefab(kClaimEffectSize);
    // The handler's own count decides how many rows exist, so its list of tabs matches the number
    // of missions it expects.
    for (int slot = 0; slot < missions.totalMissions; ++slot) {
        missionRow(world, inside, missions, slot, effect, slots);
    }
    return screen;
}

}  // namespace leap
