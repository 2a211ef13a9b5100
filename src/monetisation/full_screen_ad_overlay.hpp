#pragma once

#include <functional>

#include "monetisation/ad_pictures.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"
#include "platform/services/ad_network.hpp"

namespace leap {

class GameObject;
class Image;
class Text;

/// Shows one full-screen ad over everything, as a phone shows a network's ad over the
/// game: the game under it stands still (time scale 0 until it closes), and nothing behind
/// it can be pressed. An interstitial can be closed once its countdown has run; a rewarded
/// ad can be closed at any time but earns its reward only when it has played to its end; an
/// app-open ad can be left at once. Countdowns run on real time. It sits on the overlay's
/// root, which starts hidden.
class FullScreenAdOverlay final : public Component {
public:
    /// What the shown ad is told; each may be empty.
    struct Listener {
        std::function<void()> opened;
        std::function<void()> earnedReward;
        std::function<void()> closed;
    };

    /// Real seconds before an interstitial's close button appears.
    float interstitialCloseSeconds = 5.0f;
    /// Real seconds a rewarded ad plays before it earns its reward.
    float rewardedSeconds = 10.0f;
    AdPictures pictures;

    Ref<Image> backdrop;
    Ref<Image> picture;
    Ref<Text> headline;
    Ref<Text> advertiser;
    Ref<Text> callToAction;
    /// The seconds left, or what the player earned.
    Ref<Text> status;
    /// The close button of interstitials and rewarded ads.
    Ref<GameObject> closeButton;
    /// The way back to the game of an app-open ad.
    Ref<GameObject> continueButton;

    /// Shows `creative` and tells `listener` it opened. Nothing happens while another ad
    /// is on show (check `isShowing` first).
    void present(const AdCreative& creative, Listener listener);
    /// True from `present` until the player closes the ad.
    bool isShowing() const { return showing_; }
    /// True once the rewarded ad on show has played to its end.
    bool rewardEarned() const { return rewardEarned_; }
    /// The close and continue buttons: hides the overlay, lets the game run again and tells
    /// the ad it closed.
    void onClickClose();

private:
    Routine playing();
    void setStatus(const std::string& text);

    Listener listener_;
    AdFormat format_ = AdFormat::Interstitial;
    bool showing_ = false;
    bool rewardEarned_ = false;
    float timeScaleBefore_ = 1.0f;
};

}  // namespace leap
