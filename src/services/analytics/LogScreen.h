#pragma once
#include "platform/scene/Component.h"

#include <string>

/// Reports the opening of a scene when it starts. Reads its own flags, not the switches of CommonEvent.
class LogScreen : public wb::Component {
public:
    /// Stands for the name of the active scene.
    static constexpr const char* CURRENT_SCENE = "<CURRENT_SCENE_NAME>";

    std::string sceneName = CURRENT_SCENE;
    /// Platform event "OpenScene_" + name.
    bool platformAnalytics = true;
    /// Design event "LogScreen:" + name.
    bool gameAnalytics = false;

protected:
    void Start() override;
};
