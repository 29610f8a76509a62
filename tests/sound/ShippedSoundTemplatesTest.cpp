/*
 * Loads the sound templates from the project's own assets and checks that they agree with the code
 * that uses them. A sound is looked up by its number, so the bank's order, names and clips must
 * follow `SoundId`. A change to the enum, the mix layout or the assets alone can therefore fail
 * here.
 */
#include "SoundFixture.h"
#include "sound/MusicWrapper.h"
#include "sound/SoundBase.h"
#include "sound/SoundMixLayout.h"

#include <algorithm>

namespace {

/// The sound objects of the game as shipped in the assets.
class ShippedSoundTemplatesTest : public SoundFixture {
protected:
    // Points the resources at the source assets in place of the fixture's temporary folder.
    // Returns null when the template can't be loaded, so callers assert on the result before using
    // it.
    wb::GameObject* Copy(const std::string& path) {
        auto& resources = engine.Module<wb::Resources>();
        resources.SetAssets(wb::AssetFolder(WB_SOURCE_ASSETS));
        const wb::Template* t = resources.LoadTemplate(path);
        return t ? resources.Instantiate(*t) : nullptr;
    }
};

TEST_F(ShippedSoundTemplatesTest, TheBankHoldsOnePlayerPerIdentifierInOrderOnItsGeneratedClip) {
    wb::GameObject* bankObject = Copy("prefabs/sound/SoundBase");
    ASSERT_NE(bankObject, nullptr);
    const SoundBase& bank = *bankObject->GetComponent<SoundBase>();
    // Must hold before the loop, which indexes the list with each identifier's number.
    ASSERT_EQ(bank.sounds.size(), static_cast<std::size_t>(SOUND_ID_COUNT));
    for (int i = 0; i < SOUND_ID_COUNT; ++i) {
        const std::string name(EnumName(static_cast<SoundId>(i)));
        SoundWrapper* player = bank.sounds[i].Get();
        ASSERT_NE(player, nullptr) << name;
        EXPECT_EQ(player->Owner().Name(), name);
        const wb::AudioSource* source = player->GetMySource();
        ASSERT_NE(source, nullptr) << name;
        // A player named Uzi1, for example, must point to sounds/Uzi1_0.wav.
        EXPECT_EQ(source->ClipPath(), "sounds/" + name + "_0.wav");
        EXPECT_FLOAT_EQ(player->defaultVolume, source->Volume()) << name;
        EXPECT_EQ(source->Loop(), static_cast<SoundId>(i) == SoundId::LevelUpBackground) << name;
        // A group name missing from the layout fails just as a music group does.
        EXPECT_TRUE(std::ranges::any_of(SoundMixLayout(),
                                        [&](const wb::AudioGroupSettings& group) {
                                            return group.name == source->Group() && !group.music;
                                        }))
            << name << " plays in an effects group of the mix layout, not \"" << source->Group() << "\"";
    }
}

TEST_F(ShippedSoundTemplatesTest, MusicTracksLoopAndWaitForTheirStates) {
    wb::GameObject* music = Copy("prefabs/sound/Music");
    ASSERT_NE(music, nullptr);
    const auto players = music->GetComponentsInChildren<MusicWrapper>();
    ASSERT_EQ(players.size(), 3u);
    for (const MusicWrapper* player : players) {
        // The tracks must not start by themselves when the object is created.
        EXPECT_FALSE(player->playOnStart);
        const auto* source = player->Owner().GetComponent<wb::AudioSource>();
        EXPECT_TRUE(source->Loop());
        EXPECT_EQ(source->Group(), "Music");
    }
    wb::GameObject* settings = Copy("prefabs/sound/SoundSettings");
    ASSERT_NE(settings, nullptr);
    // `soundToken` is the preference key of the sound switch, so the template has to bring one.
    EXPECT_FALSE(settings->GetComponent<SoundSystem>()->soundToken.empty());
}

} // namespace
