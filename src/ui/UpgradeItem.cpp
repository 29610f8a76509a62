/*
 * Fills one upgrade card and keeps its next star blinking. The gun overload sets the optional
 * texts and icon, then hands over to the star overload, which schedules BlinkNow by its registered
 * name.
 */
#include "ui/UpgradeItem.h"

#include "platform/routine/Routines.h"
#include "toolkit/images/IconImage.h"

#include <fmt/format.h>

void UpgradeItem::Setup(int showStars, const PlayerGunInfo* /*gunInfo*/, const GunData& gunData) {
    if (gunTitle)
        gunTitle->text = gunData.GunTitle();
    if (newGunIcon)
        ShowIcon(*newGunIcon, gunData.GunIcon());
    // With five stars, 0 gives "New weapon", 2 gives "Up to level 3" and 5 gives "Top level". Zero
    // is tested first, so a card without stars still says "New weapon" at level 0.
    if (levelHint) {
        const int top = static_cast<int>(stars.size());
        levelHint->text = showStars <= 0     ? std::string("New weapon")
                          : showStars >= top ? std::string("Top level")
                                             : fmt::format("Up to level {0}", showStars + 1);
    }
    Setup(showStars);
}

void UpgradeItem::Setup(int showStars) {
    // The number of lit stars is also the zero-based index of the next one: 2 lights stars 0 and 1
    // and blinks star 2.
    nextStar = showStars;
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (StarIcon* star = stars[i].Get())
            star->SetEnable(static_cast<int>(i) < showStars);
    GetEngine().Module<wb::Routines>().Invoke(*this, BLINK_OPERATION, BLINK_PERIOD, BLINK_PERIOD);
}

void UpgradeItem::BlinkNow() {
    // At full level there is no next star: every star stays lit.
    if (nextStar >= 0 && nextStar < static_cast<int>(stars.size()))
        if (StarIcon* star = stars[static_cast<std::size_t>(nextStar)].Get())
            star->SetEnable(blinkFlag);
    blinkFlag = !blinkFlag;
}
