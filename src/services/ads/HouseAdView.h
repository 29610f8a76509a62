#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/HouseAdsService.h"

class CountdownTimer;

/// A house ad on screen: the ad's panel, a countdown in whole seconds (the toolkit's CountdownTimer,
/// added to the view when its template has none), then the close button. A rewarded video's
/// countdown is the video: at its end the reward is earned.
class HouseAdView final : public wb::Component {
public:
    static constexpr const char* CLOSE_OPERATION = "OnPressedClose";
    static constexpr const char* AD_OPERATION = "OnPressedAd";

    /// Set by the service when it opens the view.
    void Open(HouseAdFormat shownFormat, float seconds);

    /// The close button, once it shows.
    void OnPressedClose();
    /// A tap on the ad itself.
    void OnPressedAd();
    /// The close button shows (the countdown is over).
    [[nodiscard]] bool CanClose() const { return closable; }

    /// "Close in {0}" / "Reward in {0}" while counting, in the template.
    wb::Handle<wb::Text> countdownText;
    std::string countdownFormat = "{0}";
    wb::Handle<wb::GameObject> closeButton;
    /// Fills as the countdown runs (optional).
    wb::Handle<wb::Image> progress;

protected:
    void Update() override;
    void OnDestroyed() override;

private:
    [[nodiscard]] CountdownTimer& Countdown();
    void OnCountdownTick(CountdownTimer& timer);
    void ShowCountdown(int secondsLeft);
    [[nodiscard]] HouseAdsService* Service() const { return GetEngine().FindModule<HouseAdsService>(); }

    HouseAdFormat format = HouseAdFormat::Interstitial;
    float length = 0.0f;
    /// Game time the ad has been shown (s), for the progress fill.
    float shownFor = 0.0f;
    bool closable = false;
    bool closed = false;
    int tickListener = 0;
};
