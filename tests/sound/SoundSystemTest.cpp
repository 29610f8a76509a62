/*
 * Checks the music and sound switches: what they read from the preference store at start, what
 * they write, and how they drive music players and buttons. The base fixture has already started
 * one settings object, which is in force until a test's own one starts and takes over. Stored
 * values have to be set before that, since they are read at the start. A -1 as the default in the
 * reads tells a missing key from a stored 0.
 */
#include "SoundFixture.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesModule.h"

namespace {

constexpr const char* MUSIC_KEY = "music_on";
constexpr const char* SOUND_KEY = "sound_on";

/// A preference store, two music players and on/off buttons; the settings object under test is
/// built by each test after the stored values are set.
class SoundSystemTest : public SoundFixture {
protected:
    SoundSystemTest() {
        // Gives each test an empty store in its own temporary folder.
        engine.Module<wb::PreferencesModule>().Use(&prefs);
        menuMusic = &MusicPlayer("MenuMusic");
        battleMusic = &MusicPlayer("BattleMusic");
        // Tests refer to these by position: 0 and 1 are the music pair, 2 and 3 the sound pair, 4
        // and 5 the two single buttons. In a pair the first is shown while the switch is off, the
        // second while it is on.
        for (const char* name : {"MusicOff", "MusicOn", "SoundOff", "SoundOn", "MoreSoundOn", "MoreMusicOff"})
            buttons.push_back(&engine.CreateObject(name));
        Frames(1);
    }
    MusicWrapper& MusicPlayer(const std::string& name) {
        auto& music = Source(name, LONG_CLIP).Owner().AddComponent<MusicWrapper>();
        // Set before the first frame, so that music sounds only when a test or a switch starts it.
        music.playOnStart = false;
        return music;
    }
    /// A settings object with the keys and every button table, started.
    SoundSystem& Settings(bool onceForBoth = false) {
        auto& s = engine.CreateObject("SceneSettings").AddComponent<SoundSystem>();
        s.musicToken = MUSIC_KEY;
        s.soundToken = SOUND_KEY;
        s.onceFlagForBoth = onceForBoth;
        s.settingsMusicButtons = {buttons[0], buttons[1]};
        s.settingsSoundButtons = {buttons[2], buttons[3]};
        s.moreSoundButtonsOn = {buttons[4]};
        s.moreMusicButtonsOff = {buttons[5]};
        // The component starts in this frame, so keys and tables have to be filled in above it.
        Frames(1);
        return s;
    }
    bool Shown(int button) const { return buttons[button]->ActiveSelf(); }
    bool MusicPlaying(MusicWrapper* m) const { return m->GetMySource()->IsPlaying(); }

    // Declared before `prefs`, which is built from its path and is destroyed before the folder.
    wb::test::TempFolder prefsDir;
    wb::Preferences prefs{prefsDir.Path()};
    MusicWrapper* menuMusic = nullptr;
    MusicWrapper* battleMusic = nullptr;
    std::vector<wb::GameObject*> buttons;
};

TEST_F(SoundSystemTest, WithNothingStoredBothSwitchesStartOnAndNothingIsWritten) {
    SoundSystem& s = Settings();
    EXPECT_EQ(SoundSystem::Instance(), &s);
    EXPECT_TRUE(s.SoundOn());
    EXPECT_TRUE(s.MusicOn());
    // Setting a switch to the value it already has stores nothing, as the missing keys below show.
    s.SetSoundMode(true);
    s.SetMusicMode(true);
    EXPECT_FALSE(prefs.HasKey(MUSIC_KEY));
    EXPECT_FALSE(prefs.HasKey(SOUND_KEY));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(4)); // "switch sound on" is hidden while it is on
    EXPECT_TRUE(Shown(5));
}

TEST_F(SoundSystemTest, StoredMusicOffStopsTheMusicAtStartAndKeepsSoundOn) {
    prefs.SetInt(MUSIC_KEY, 0);
    prefs.SetInt(SOUND_KEY, 7); // any value but 0 reads as on
    // Allowed because the fixture's first settings object is still in force, with its music on.
    menuMusic->Play();
    battleMusic->Play();
    SoundSystem& s = Settings();
    EXPECT_FALSE(s.MusicOn());
    EXPECT_TRUE(s.SoundOn());
    EXPECT_FALSE(MusicPlaying(menuMusic));
    EXPECT_FALSE(MusicPlaying(battleMusic));
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(5));
    menuMusic->Play(); // the music switch refuses
    EXPECT_FALSE(MusicPlaying(menuMusic));
}

TEST_F(SoundSystemTest, OneFlagForBothSwitchesAndStoresBoth) {
    SoundSystem& s = Settings(true);
    menuMusic->Play();
    // Only the sound switch is called; the music follows through `onceFlagForBoth`.
    s.SetSoundMode(false);
    EXPECT_FALSE(s.MusicOn());
    EXPECT_EQ(prefs.GetInt(SOUND_KEY, -1), 0);
    EXPECT_EQ(prefs.GetInt(MUSIC_KEY, -1), 0);
    EXPECT_FALSE(MusicPlaying(menuMusic));
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(3));
    EXPECT_TRUE(Shown(4));
}

TEST_F(SoundSystemTest, MusicOnWithAChosenPlayerStartsOnlyThatOne) {
    SoundSystem& s = Settings();
    s.SetMusicMode(false);
    s.enableThisMusicIfExist = battleMusic;
    s.SetMusicMode(true);
    EXPECT_TRUE(MusicPlaying(battleMusic));
    EXPECT_FALSE(MusicPlaying(menuMusic));

    // Without a chosen player every music player of the scene starts.
    s.SetMusicMode(false);
    s.enableThisMusicIfExist = nullptr;
    s.SetMusicMode(true);
    EXPECT_TRUE(MusicPlaying(battleMusic));
    EXPECT_TRUE(MusicPlaying(menuMusic));
    EXPECT_EQ(prefs.GetInt(MUSIC_KEY, -1), 1);
}

TEST_F(SoundSystemTest, AButtonTableWithOneEntryIsNotAPair) {
    auto& s = engine.CreateObject("SceneSettings").AddComponent<SoundSystem>();
    s.settingsMusicButtons = {buttons[0]};
    Frames(1);
    s.SetMusicMode(false);
    s.SetMusicMode(true);
    // As the first of a pair this button would be hidden now that music is on; a lone entry is
    // left as it was.
    EXPECT_TRUE(Shown(0));
}

TEST_F(SoundSystemTest, TheNewestSettingsTakeOverAndReadTheStoreAgain) {
    // The handle turns empty once its object is destroyed, which a plain pointer couldn't show.
    wb::Handle<SoundSystem> first(&Settings());
    first->SetSoundMode(false);
    EXPECT_FALSE(SoundSystem::SoundSwitchOn());

    engine.DestroySceneObjects(); // the scene is unloaded: the settings survive it
    Frames(1);
    ASSERT_TRUE(first);

    auto& second = engine.CreateObject("NextSceneSettings").AddComponent<SoundSystem>();
    second.soundToken = SOUND_KEY;
    // Before its start a settings object reports its default, on, although 0 is already stored.
    EXPECT_TRUE(second.SoundOn()); // before it starts
    Frames(1);
    // Starting the newer object removed the older one, so a single settings object remains.
    EXPECT_FALSE(first);
    EXPECT_EQ(SoundSystem::Instance(), &second);
    // The value the first object stored has now been read back through the shared key.
    EXPECT_FALSE(second.SoundOn());
}

} // namespace
