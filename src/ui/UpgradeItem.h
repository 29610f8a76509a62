#pragma once
#include "base/GunData.h"
#include "base/PlayerGunInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/StarIcon.h"

#include <vector>

/// One card of the level-up offer: the level as lit stars, and the star this upgrade would light
/// blinking twice a second. A card whose level has reached its star count shows every star lit and
/// blinks none.
class UpgradeItem final : public wb::Component {
public:
    static constexpr const char* BLINK_OPERATION = "BlinkNow";
    /// Seconds between two changes of the blinking star.
    static constexpr float BLINK_PERIOD = 0.5f;

    /// A gun card: the gun's title and icon, then `Setup(stars)`. `gunInfo` is not read.
    void Setup(int stars, const PlayerGunInfo* gunInfo, const GunData& gunData);
    /// Lights the first `showStars` stars and starts the blinking of the next one.
    void Setup(int showStars);
    /// Lights or darkens the next star, in turn.
    void BlinkNow();

    /// The stars in filling order.
    std::vector<wb::Handle<StarIcon>> stars;
    wb::Handle<wb::Image> newGunIcon;
    wb::Handle<wb::Text> gunTitle;
    /// What choosing the gun does, from its level ("New weapon", "Up to level 3"); gun cards, optional.
    wb::Handle<wb::Text> levelHint;
    /// What the next BlinkNow does: light (true) or darken the next star.
    bool blinkFlag = true;
    /// The star this upgrade would light.
    int nextStar = 0;
};
