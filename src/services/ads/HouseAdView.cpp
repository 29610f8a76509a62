#include "services/ads/HouseAdView.h"

#include "platform/core/Clock.h"

#include <cmath>
#include <string>

void HouseAdView::Open(HouseAdFormat shownFormat, float seconds) {
    format = shownFormat;
    length = seconds;
    remaining = seconds;
    if (closeButton)
        closeButton->SetActive(remaining <= 0.0f);
    ShowCountdown();
}

void HouseAdView::Update() {
    if (remaining <= 0.0f)
        return;
    remaining -= Clock().deltaTime;
    if (remaining <= 0.0f) {
        remaining = 0.0f;
        if (closeButton)
            closeButton->SetActive(true);
        if (format == HouseAdFormat::RewardedVideo)
            if (HouseAdsService* service = Service())
                service->OnViewRewardEarned();
    }
    ShowCountdown();
}

void HouseAdView::ShowCountdown() {
    if (countdownText) {
        std::string text;
        if (remaining > 0.0f) {
            text = countdownFormat;
            const auto at = text.find("{0}");
            const std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining)));
            if (at == std::string::npos)
                text += seconds;
            else
                text.replace(at, 3, seconds);
        }
        countdownText->text = text;
    }
    if (progress)
        progress->fillAmount = length > 0.0f ? 1.0f - remaining / length : 1.0f;
}

void HouseAdView::OnPressedClose() {
    if (!CanClose() || closed)
        return;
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
