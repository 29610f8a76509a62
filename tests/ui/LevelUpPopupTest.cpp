/*
 * Checks the level-up popup from its offer to its closing. The count of upgrades chosen so far
 * selects the scheme, and the scheme decides whether abilities or guns are shown. Pressing a card
 * applies the upgrade, reports it and starts the next wave. An odd new count closes the popup at
 * once, while an even one first waits for an interstitial to end. The pause, the background sound
 * and the music volume change on opening and are put back on closing.
 */
#include "LevelUpFixture.h"

#include "platform/audio/Audio.h"

namespace {

// A missing field turns into a visible text, so the comparison fails with a readable message.
std::string Text(const AnalyticsFields& fields, const std::string& key) {
    const auto it = fields.find(key);
    return it == fields.end() ? std::string("<none>") : ToText(it->second);
}

// An index outside the list throws through at() and fails the test.
bool Shown(const std::vector<wb::Handle<wb::GameObject>>& objects, std::size_t i) {
    return objects.at(i)->ActiveSelf();
}

/// Upgrades chosen before the level-up, and the scheme table, against what the popup offers.
struct SchemeCase {
    // How many of the fixture's three schemes are kept, counted from the front.
    int schemes;
    int chosenBefore;
    ::LevelUpType offered;
};

class LevelUpScheme : public LevelUpFixture, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(LevelUpScheme, TheOfferFollowsTheSchemesByTheCountOfUpgradesChosen) {
    // Keeps the first entries: 2 leaves Player and SmallArms, 3 erases nothing. This must be done
    // before the popup opens and reads the table.
    gameData->schemes.erase(gameData->schemes.begin() + GetParam().schemes, gameData->schemes.end());
    ChooseBefore(GetParam().chosenBefore);
    LevelUpPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->OfferedKind(), GetParam().offered);
    // Root and hint 0 belong to the ability offer, root and hint 1 to both kinds of gun offer, so
    // exactly one pair may be active.
    const bool abilities = GetParam().offered == ::LevelUpType::Player;
    EXPECT_EQ(Shown(popup->upgradeRoots, 0), abilities);
    EXPECT_EQ(Shown(popup->upgradeHints, 0), abilities);
    EXPECT_EQ(Shown(popup->upgradeRoots, 1), !abilities);
    EXPECT_EQ(Shown(popup->upgradeHints, 1), !abilities);
    const auto shows = Events("LevelUpShow");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(Text(shows[0], "stage"), std::to_string(GetParam().chosenBefore))
        << "the count itself, not reduced";
    EXPECT_EQ(Text(shows[0], "type"), EnumName(GetParam().offered));
}

// The index is the count modulo the number of schemes: with three schemes the counts 0, 1 and 2
// take them in turn, and 3 % 3 = 0 comes back to Player.
INSTANTIATE_TEST_SUITE_P(LevelUpPopup, LevelUpScheme,
                         ::testing::Values(SchemeCase{3, 0, ::LevelUpType::Player},
                                           SchemeCase{3, 1, ::LevelUpType::SmallArms},
                                           SchemeCase{3, 2, ::LevelUpType::AdditionalWeapon},
                                           SchemeCase{3, 3, ::LevelUpType::Player},
                                           // two schemes, five chosen: scheme 1, "stage" 5
                                           SchemeCase{2, 5, ::LevelUpType::SmallArms}));

TEST_F(LevelUpFixture, OpeningPausesAndClosingResumesTheBattleAndTheBackgroundSound) {
    LevelUpPopup* popup = Open();
    // Read without running a frame, so the pause and the sound must come from the opening itself.
    EXPECT_EQ(fakeStartup->pauses, std::vector<bool>{true});
    EXPECT_EQ(sound->played, std::vector<SoundId>{SoundId::LevelUpBackground});
    popup->OnPressedSelectUpgrade(0);
    // The resume and the stop are read only after a frame, so this test does not fix whether they
    // happen inside the press.
    Frames(1);
    EXPECT_EQ(fakeStartup->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(sound->stopped, std::vector<SoundId>{SoundId::LevelUpBackground});
    EXPECT_EQ(logic->CurEnemiesWave().Value(), 1) << "every choice starts the next wave";
}

TEST_F(LevelUpFixture, TheFirstChoiceClosesAtOnceAndTheSecondWithNoAdClosesAtTheDispatchersNextFrame) {
    // The ad takes an hour to load, so none is ready when the second choice asks for it.
    PlaceAds(false);
    LevelUpPopup* first = Open();
    // A handle turns false when its object is gone, so it can still be asked after the popup has
    // closed.
    wb::Handle<wb::GameObject> firstObject = &first->Owner();
    first->OnPressedSelectUpgrade(0);
    EXPECT_FALSE(firstObject) << "an odd count closes inside the press";
    Frames(1);

    LevelUpPopup* second = Open();
    wb::Handle<wb::GameObject> secondObject = &second->Owner();
    second->OnPressedSelectUpgrade(1);
    EXPECT_TRUE(secondObject) << "an even count waits for the ad's end, never inside the press";
    // The popup is still open here, but its choice has been made: a second press must not raise
    // the count to 3.
    second->OnPressedSelectUpgrade(2);
    EXPECT_EQ(logic->UpgradeStage().Value(), 2) << "one choice per popup";
    Frames(1);
    EXPECT_FALSE(secondObject) << "no ad was ready: the end came at the dispatcher's next frame";
    EXPECT_EQ(AdEvents("Show"), 0);
    EXPECT_EQ(fakeStartup->pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(LevelUpFixture, TheSecondChoiceWithAnAdReadyWaitsForTheAdToClose) {
    PlaceAds(true);
    // With one upgrade already chosen, the press below makes the count 2, the even case in which
    // an ad is shown.
    ChooseBefore(1);
    LevelUpPopup* popup = Open();
    wb::Handle<wb::GameObject> object = &popup->Owner();
    popup->OnPressedSelectUpgrade(0);
    EXPECT_EQ(AdEvents("Show"), 1);
    auto* ad = engine.FindComponent<HouseAdView>();
    ASSERT_NE(ad, nullptr);
    // Pressing the ad is reported as a click but closes neither the ad nor the popup.
    ad->OnPressedAd();
    // The ad may be closed after 1.0 s, so 1.1 s puts the test just past that point.
    Seconds(1.1f);
    EXPECT_TRUE(object) << "open while the ad is on screen";
    EXPECT_EQ(AdEvents("Clicked"), 1);
    ASSERT_TRUE(ad->CanClose());
    ad->OnPressedClose();
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(fakeStartup->pauses, (std::vector<bool>{true, false}));
}

/// A card of a gun offer and what choosing it must do.
struct GunCase {
    ::LevelUpType kind;
    // Position of the pressed card, also expected in the event as "selected_index".
    int index;
    GunType gun;
    int equipMessages;
};

class GunChoice : public LevelUpFixture, public ::testing::WithParamInterface<GunCase> {};

TEST_P(GunChoice, AChosenGunIsUnlockedAndOnlyASmallArmIsTakenInHand) {
    // With a single scheme the index is 0 whatever the count, so the wanted kind of gun is offered
    // at the first level-up.
    gameData->schemes = {LevelUpData(GetParam().kind, false)};
    LevelUpPopup* popup = Open();
    popup->OnPressedSelectUpgrade(GetParam().index);
    const auto gun = logic->GetGunData(GetParam().gun);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->GunLevel(), 1);
    EXPECT_EQ(logic->GetGunData(GunType::Pistol), nullptr) << "the first gun replaces the pistol";
    // The background sound was played on opening, so only the last entry belongs to the choice.
    EXPECT_EQ(sound->played.back(), SoundId::WeaponRecharge);
    // An ASSERT, because the first message is dereferenced below and must exist.
    ASSERT_EQ(EquipMessages(), GetParam().equipMessages);
    if (GetParam().equipMessages > 0) {
        auto& messages = world.GetFilter<wb::EcsFilter<wb::Inc<EquipNewWeaponEvent>>>();
        EXPECT_EQ(messages.Get<EquipNewWeaponEvent>(*messages.begin()).GunData->GunType(), GetParam().gun);
    }
    const auto selects = Events("LevelUpSelect");
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(Text(selects[0], "selected_index"), std::to_string(GetParam().index));
    EXPECT_EQ(Text(selects[0], "stage"), "1") << "the count after the choice";
}

// The second card is the Uzi among the small arms and the Rocket among the additional weapons.
// Only the Uzi must send an equip message.
INSTANTIATE_TEST_SUITE_P(LevelUpPopup, GunChoice,
                         ::testing::Values(GunCase{::LevelUpType::SmallArms, 1, GunType::Uzi, 1},
                                           GunCase{::LevelUpType::AdditionalWeapon, 1, GunType::Rocket, 0}));

TEST_F(LevelUpFixture, ThePlayingMusicIsLoweredTo15PercentAndRestored) {
    wb::test::TempFolder assets;
    // A minute of sound, so the clip cannot run out while the test is going on.
    wb::test::WriteWav(assets.Path() / "music.wav", {.seconds = 60.0f});
    engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(assets.Path()));
    wb::GameObject& music = engine.CreateObject("Music");
    auto& source = music.AddComponent<wb::AudioSource>();
    source.SetClipPath("music.wav");
    source.SetVolume(0.8f);
    // Automatic start is off for both objects, so the test alone decides that one plays and the
    // other stays silent.
    music.AddComponent<MusicWrapper>().playOnStart = false;
    wb::GameObject& silent = engine.CreateObject("Silent");
    silent.AddComponent<wb::AudioSource>().SetVolume(0.5f);
    silent.AddComponent<MusicWrapper>().playOnStart = false;
    Frames(1);
    source.Play();
    // The popup's template lies in the shipped assets, so they have to be back before Open.
    engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(WB_SOURCE_ASSETS));

    LevelUpPopup* popup = Open();
    // 0.8 * 0.15 = 0.12: the share is taken from the source's own volume, not from full volume.
    EXPECT_FLOAT_EQ(source.Volume(), 0.12f);
    EXPECT_FLOAT_EQ(silent.GetComponent<wb::AudioSource>()->Volume(), 0.5f) << "only the music that plays";
    popup->OnPressedSelectUpgrade(0);
    Frames(1);
    // Back to the 0.8 it had before, not to 1.
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
}

} // namespace
