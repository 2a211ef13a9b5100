/*
 * Reads the leaderboard section of the content and checks that its rewards and icons agree. The
 * amounts and icons are read first, then each paying amount is compared with the icon at the same
 * index. The kinds each place pays are fixed in code, so the content sets only how much of each is
 * paid.
 */
#include "online/leaderboard_content.hpp"

#include <string_view>

#include "core/content_section.hpp"

namespace leap {
namespace {

/// The service lists at most this many players at once.
constexpr int kMaxRows = 100;
/// A row for each reward chest at least.
constexpr int kMinRows = 3;
constexpr int kMaxRewardAmount = 1'000'000;
constexpr std::size_t kMaxIcons = 8;
/// The entry the interface art fills with the coin icon.
constexpr std::size_t kCoinIconEntry = 4;

// These words serve both as the accepted values of an icon's "kind" and as the names in error
// messages, so changing one changes the content format.
constexpr std::string_view kindName(EventRewardKind kind) {
    switch (kind) {
        case EventRewardKind::GEMS:
            return "gems";
        case EventRewardKind::COINS:
            return "coins";
        case EventRewardKind::INVINCIBILITY:
            return "invincibility";
        case EventRewardKind::SHIELD:
            return "shield";
        case EventRewardKind::PARABOLA:
            return "parabola";
    }
    return "?";
}

// The list must be exactly as long as the place's kinds: position 3 needs two amounts, positions 1
// and 2 need four. An entry that pays nothing is written as 0.
void readReward(ContentSection& board, std::string_view key, int position, std::vector<int>& out) {
    const std::size_t length = eventRewardKinds(position).size();
    board.wholeNumbers(key, out, 0, kMaxRewardAmount, length);
    board.require(out.size() == length,
                  std::string(key) + " must list " + std::to_string(length) + " amounts");
}

/// Every amount a position pays must be shown with the icon of what it pays.
void checkIcons(ContentSection& board, const LeaderboardContent& content) {
    const std::vector<int>* rewards[] = {&content.rewardForPosition1, &content.rewardForPosition2,
                                         &content.rewardForPosition3};
    // Stops after the first position that fails.
    for (int position = 1; position <= 3 && !board.failed(); ++position) {
        const std::span<const EventRewardKind> kinds = eventRewardKinds(position);
        const std::vector<int>& amounts = *rewards[position - 1];
        for (std::size_t k = 0; k < amounts.size() && k < kinds.size(); ++k) {
            if (amounts[k] < 1) {
                continue;
            }
            // All places share one icon list. With gems at icon 0, entry 0 may pay for first and
            // third place, but second place has invincibility there, so its amount must be 0.
            const bool shown =
                k < content.assetImages.size() && content.assetImages[k].kind == kinds[k];
            board.require(shown, "rewardForPosition" + std::to_string(position) + "[" +
                                     std::to_string(k) + "] pays " +
                                     std::string(kindName(kinds[k])) + ", so assetImages[" +
                                     std::to_string(k) + "] must be a " +
                                     std::string(kindName(kinds[k])) + " icon, or the amount 0");
        }
    }
}

}  // namespace

// The spans point at constants that live as long as the program, so callers may keep them.
std::span<const EventRewardKind> eventRewardKinds(int position) {
    switch (position) {
        case 1:
            return kFirstPlaceRewardKinds;
        case 2:
            return kSecondPlaceRewardKinds;
        case 3:
            return kThirdPlaceRewardKinds;
        default:
            return {};
    }
}

void readLeaderboard(ContentSection& file, LeaderboardContent& out) {
    file.section("leaderboard", [&out](ContentSection& board) {
        board.whole("rows", out.rows, kMinRows, kMaxRows);
        readReward(board, "rewardForPosition1", 1, out.rewardForPosition1);
        readReward(board, "rewardForPosition2", 2, out.rewardForPosition2);
        readReward(board, "rewardForPosition3", 3, out.rewardForPosition3);
        board.list(
            "assetImages", out.assetImages, kMaxIcons,
            [](ContentSection& entry, EventRewardIcon& icon) {
                std::size_t kind = 0;
                // The choice yields an index that is cast to the enum below, so these names must
                // stay in the enum's order: index 1 becomes COINS.
                entry.choice(
                    "kind", kind,
                    {kindName(EventRewardKind::GEMS), kindName(EventRewardKind::COINS),
                     kindName(EventRewardKind::INVINCIBILITY), kindName(EventRewardKind::SHIELD),
                     kindName(EventRewardKind::PARABOLA)});
                icon.kind = static_cast<EventRewardKind>(kind);
                entry.text("art", icon.art, 64);
            });
        // The size is tested first so that entry 4 exists when it is read; the list therefore
        // needs at least five icons.
        board.require(out.assetImages.size() > kCoinIconEntry &&
                          out.assetImages[kCoinIconEntry].kind == EventRewardKind::COINS,
                      "assetImages must have a coins icon at entry 4, where the interface art "
                      "puts the coin icon");
        // Comes last because it needs both the amounts and the icons already read.
        checkIcons(board, out);
    });
}

}  // namespace leap
