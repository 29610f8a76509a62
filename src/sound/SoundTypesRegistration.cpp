/*
 * Tells the global type registry the names under which scene files reach the sound components. A
 * field name is tied to a member pointer and an operation name to a method, so renaming a text
 * here breaks scene data that uses it, while renaming a C++ member does not. RegisterSoundTypes is
 * the entry point; it runs the two helpers and then adds the bank and the settings.
 */
#include "sound/SoundTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "sound/MusicWrapper.h"
#include "sound/SfxFader.h"
#include "sound/SoundBase.h"
#include "sound/SoundSystem.h"
#include "sound/SoundWrapperSelector.h"

#include <string>

namespace {

// Walks the numbers from 0 to SOUND_ID_COUNT - 1 and asks EnumName for each, so the identifiers
// have to be numbered without gaps from 0.
void RegisterSoundIds(wb::TypeRegistry& registry) {
    std::vector<std::pair<std::string, SoundId>> values;
    values.reserve(SOUND_ID_COUNT);
    for (int i = 0; i < SOUND_ID_COUNT; ++i)
        values.emplace_back(std::string(EnumName(static_cast<SoundId>(i))), static_cast<SoundId>(i));
    registry.Enum<SoundId>("SoundId", std::move(values));
}

void RegisterPlayers(wb::TypeRegistry& registry) {
    registry.Component<SfxWrapper>("SfxWrapper").Field("meSource", &SfxWrapper::meSource);
    // Setup assigns all five fields, so a fader added by FadeVolumeTo does not depend on
    // registered values.
    registry.Component<SfxFader>("SfxFader")
        .Field("source", &SfxFader::source)
        .Field("oldVol", &SfxFader::oldVol)
        .Field("newVol", &SfxFader::newVol)
        .Field("time", &SfxFader::time)
        .Field("curTimer", &SfxFader::curTimer);
    // The delayed start is registered under the same PLAY_SOUND constant that SoundWrapper passes
    // to Invoke and CancelInvoke. The fade request and the running fade's id are left out, being
    // state of a play in progress.
    registry.Component<SoundWrapper>("SoundWrapper")
        .Base<SfxWrapper>()
        .Field("playOnStart", &SoundWrapper::playOnStart)
        .Field("playAfterPaused", &SoundWrapper::playAfterPaused)
        .Field("fadeTime", &SoundWrapper::fadeTime)
        .Field("defaultVolume", &SoundWrapper::defaultVolume)
        .Operation(SoundWrapper::PLAY_SOUND, &SoundWrapper::PlaySound)
        .Operation("Play", &SoundWrapper::Play)
        .Operation("PlayWithoutFade", &SoundWrapper::PlayWithoutFade)
        .Operation("Stop", &SoundWrapper::Stop)
        .Operation("StopWithFade", &SoundWrapper::StopWithFade);
    // PlaySound needs no entry of its own: it is virtual, so the member pointer registered for
    // SoundWrapper reaches the selector's override.
    registry.Component<SoundWrapperSelector>("SoundWrapperSelector")
        .Base<SoundWrapper>()
        .Field("selectRandom", &SoundWrapperSelector::selectRandom)
        .Field("sources", &SoundWrapperSelector::sources)
        .Field("curSourceIndex", &SoundWrapperSelector::curSourceIndex);
    // Derives from SfxWrapper, not SoundWrapper, so it has its own playOnStart and its own Play,
    // which takes no delay.
    registry.Component<MusicWrapper>("MusicWrapper")
        .Base<SfxWrapper>()
        .Field("playOnStart", &MusicWrapper::playOnStart)
        .Operation("Play", &MusicWrapper::Play)
        .Operation("Stop", &MusicWrapper::Stop);
}

} // namespace

void RegisterSoundTypes() {
    auto& registry = wb::TypeRegistry::Global();
    RegisterSoundIds(registry);
    RegisterPlayers(registry);
    // The order of this list matters, since SoundBase uses the number of a SoundId as its index.
    registry.Component<SoundBase>("SoundBase").Field("sounds", &SoundBase::sounds);
    registry.Component<SoundSystem>("SoundSystem")
        .Field("soundOn", &SoundSystem::soundOn)
        .Field("musicOn", &SoundSystem::musicOn)
        .Field("musicToken", &SoundSystem::musicToken)
        .Field("soundToken", &SoundSystem::soundToken)
        .Field("onceFlagForBoth", &SoundSystem::onceFlagForBoth)
        .Field("enableThisMusicIfExist", &SoundSystem::enableThisMusicIfExist)
        .Field("settingsMusicButtons", &SoundSystem::settingsMusicButtons)
        .Field("settingsSoundButtons", &SoundSystem::settingsSoundButtons)
        .Field("moreSoundButtonsOn", &SoundSystem::moreSoundButtonsOn)
        .Field("moreSoundButtonsOff", &SoundSystem::moreSoundButtonsOff)
        .Field("moreMusicButtonsOn", &SoundSystem::moreMusicButtonsOn)
        .Field("moreMusicButtonsOff", &SoundSystem::moreMusicButtonsOff)
        .Operation("SetSoundMode", &SoundSystem::SetSoundMode)
        .Operation("SetMusicMode", &SoundSystem::SetMusicMode);
}
