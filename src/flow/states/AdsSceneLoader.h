#pragma once
#include "platform/scene/Component.h"

#include <string>

/// The scenes before the game: waits until the ad consent question is settled (answered now or
/// before), remembers that it was when `answerKey` is set, and loads `nextScene`.
class AdsSceneLoader : public wb::Component {
public:
    std::string nextScene;
    /// Preference set to 1 once the question is settled; none when empty.
    std::string answerKey;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void GoOn();
    void StopListening();

    int settledHandler = 0;
    wb::LifeWatch consentLife;
    bool done = false;
};
