#pragma once
#include "platform/scene/Component.h"
#include "services/ads/AdsServiceListeners.h"

#include <functional>

/// The consent dialog on screen: two buttons, one answer.
class ConsentDialogView final : public wb::Component {
public:
    static constexpr const char* PERSONALIZED_OPERATION = "OnPressedPersonalized";
    static constexpr const char* NON_PERSONALIZED_OPERATION = "OnPressedNonPersonalized";

    /// Called once, with the player's answer; the dialog is then closed by whoever listens.
    std::function<void(ConsentStatus)> onAnswer;

    void OnPressedPersonalized() { Answer(ConsentStatus::PERSONALIZED); }
    void OnPressedNonPersonalized() { Answer(ConsentStatus::NON_PERSONALIZED); }

private:
    void Answer(ConsentStatus status);
};
