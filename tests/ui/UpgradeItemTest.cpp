#include "LevelUpFixture.h"

namespace {

/// Lit stars of a card.
std::vector<bool> Stars(const UpgradeItem& card) {
    std::vector<bool> lit;
    for (const auto& star : card.stars)
        lit.push_back(star->startInside->ActiveSelf());
    return lit;
}

/// A card's level and its stars right after the popup opens, at 0.5 s and at 1.0 s.
struct StarCase {
    const char* name;
    int gunLevel; // 0: an ability card at the battle's start
    std::vector<bool> atOpen;
    std::vector<bool> atHalfSecond;
};

class CardStars : public LevelUpFixture, public ::testing::WithParamInterface<StarCase> {};

TEST_P(CardStars, TheLevelIsLitAndTheNextStarBlinks) {
    const StarCase& c = GetParam();
    if (c.gunLevel > 0) {
        gameData->schemes = {LevelUpData(::LevelUpType::SmallArms, false)};
        for (int i = 0; i < c.gunLevel; ++i)
            logic->UnlockGunAndLevelUp(GunType::Uzi);
    }
    LevelUpPopup* popup = Open();
    const UpgradeItem& card = *(c.gunLevel > 0 ? popup->smallArmsItems : popup->playerUpgradeItems).at(1);
    EXPECT_EQ(Stars(card), c.atOpen);
    Seconds(0.5f);
    EXPECT_EQ(Stars(card), c.atHalfSecond) << "the next star lights at 0.5 s";
    Seconds(0.5f);
    EXPECT_EQ(Stars(card), c.atOpen) << "and goes dark at 1.0 s";
}

INSTANTIATE_TEST_SUITE_P(
    UpgradeItem, CardStars,
    ::testing::Values(
        StarCase{
            "AbilityAtTheStart", 0, {false, false, false, false, false}, {true, false, false, false, false}},
        StarCase{"GunAtLevelTwo", 2, {true, true, false, false, false}, {true, true, true, false, false}},
        // the top level: every star lit and nothing left to blink
        StarCase{"GunAtTheTop", 5, {true, true, true, true, true}, {true, true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
