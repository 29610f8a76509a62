/*
 * Compares game time with a remembered moment shared by all instances, to pick between a scene
 * load and a new moment.
 */
#include "services/ads/AppodealAdsAutoShower.h"

#include "platform/core/Clock.h"
#include "platform/resources/Resources.h"

void _AppodealAdsAutoShower::TryShowAndLoadScene(const std::string& scene) {
    memberedScene = scene;
    if (Clock().time - memberedTime < ShowAfterTime)
        GetEngine().Module<wb::Resources>().LoadScene(memberedScene);
    else
        memberedTime = Clock().time;
}
