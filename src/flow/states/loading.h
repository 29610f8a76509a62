#pragma once
#include "platform/scene/Component.h"

/// The start-up scene's one job: the consent scene on the first run, the ad service's scene after.
class loading : public wb::Component {
public:
    /// Preference: non-zero once the player answered the consent question.
    static constexpr const char* RESULT_GDPR = "result_gdpr";
    static constexpr const char* CONSENT_SCENE = "GDPR";
    static constexpr const char* ADS_SCENE = "AppodealDemo";

protected:
    void Start() override;
};
