/*
 * Runs one ad's stay on screen, from Open to a single report of its end. Timer ticks set the text
 * in whole seconds; at zero the close button appears and a rewarded video earns its reward. Update
 * moves only the progress fill, by frame time. The close is reported by the button or, failing
 * that, by the view's destruction.
 */
#include "services/ads/HouseAdView.h"

#include "platform/core/Clock.h"
#include "toolkit/timers/CountdownTimer.h"

#include <algorithm>
#include <cmath>
#include <string>

void HouseAdView::Open(HouseAdFormat shownFormat, float seconds) {
    format = shownFormat;
    length = seconds;
    shownFor = 0.0f;
    closable = seconds <= 0.0f;
    if (closeButton)
        closeButton->SetActive(closable);
    // Rounded up, as the timer counts whole seconds: 4.2 s gives a countdown from 5, while the
    // progress fill still runs over 4.2.
    const int whole = static_cast<int>(std::ceil(seconds));
    if (!closable) {
        CountdownTimer& timer = Countdown();
        if (timer.IsOn())
            timer.StopTimer();
        timer.StartTimer(whole);
    }
    ShowCountdown(closable ? 0 : whole);
}

CountdownTimer& HouseAdView::Countdown() {
    auto* timer = Owner().GetComponent<CountdownTimer>();
    if (!timer)
        timer = &Owner().AddComponent<CountdownTimer>();
    // Zero means no listener yet, so opening the view again adds no second one. The listener holds
    // a handle, as the timer may tick after the view is gone.
    if (tickListener == 0) {
        const wb::Handle<HouseAdView> self(this);
        tickListener = timer->OnTick.Add([self](CountdownTimer& t) {
            if (self)
                self->OnCountdownTick(t);
        });
    }
    return *timer;
}

void HouseAdView::OnCountdownTick(CountdownTimer& timer) {
    const int left = timer.RemainingTotalSeconds();
    ShowCountdown(left);
    // `closable` also stops later ticks from earning the reward twice.
    if (left > 0 || closable)
        return;
    timer.StopTimer();
    closable = true;
    if (closeButton)
        closeButton->SetActive(true);
    if (format == HouseAdFormat::RewardedVideo)
        if (HouseAdsService* service = Service())
            service->OnViewRewardEarned();
}

void HouseAdView::Update() {
    if (!progress || closable)
        return;
    shownFor += Clock().deltaTime;
    progress->fillAmount = length > 0.0f ? std::min(shownFor / length, 1.0f) : 1.0f;
}

void HouseAdView::ShowCountdown(int secondsLeft) {
    if (countdownText) {
        std::string text;
        // "Close in {0}" with 3 left reads "Close in 3"; a format without the mark gets the number
        // at its end. At zero the text is empty.
        if (secondsLeft > 0) {
            text = countdownFormat;
            const auto at = text.find("{0}");
            const std::string seconds = std::to_string(secondsLeft);
            if (at == std::string::npos)
                text += seconds;
            else
                text.replace(at, 3, seconds);
        }
        countdownText->text = text;
    }
    if (progress && secondsLeft <= 0)
        progress->fillAmount = 1.0f;
}

void HouseAdView::OnPressedClose() {
    if (!CanClose() || closed)
        return;
    // Set before Destroy, or OnDestroyed would report the close again.
    closed = true;
    if (HouseAdsService* service = Service())
        service->OnViewClosed(format);
    GetEngine().Destroy(Owner());
}

void HouseAdView::OnPressedAd() {
    if (HouseAdsService* service = Service())
        service->OnViewClicked(format);
}

void HouseAdView::OnDestroyed() {
    // Gone without its close button (the program ends, a scene load took it): the show is over all the same.
    if (!closed)
        if (HouseAdsService* service = Service())
            service->OnViewClosed(format);
}
