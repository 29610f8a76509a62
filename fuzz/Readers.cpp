/*
 * Each function hands one input to a reader and drops the result, so malformed data that a reader
 * reports as a problem counts as a normal outcome. Problem and error lists are local to the call,
 * so nothing in them carries over to the next input.
 */
#include "Readers.h"

#include "app/Game.h"
#include "data/GameDataLoader.h"
#include "platform/anim/ControllerLoader.h"
#include "platform/audio/WavFormat.h"
#include "platform/prefs/Preferences.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/scene/Engine.h"

#include <string>

namespace wb::fuzz {

void DesignerData(std::string_view bytes) {
    const std::string text(bytes);
    DataProblems problems;
    (void)ReadLevelsProfile(text, "levels.json", problems);
    (void)ReadGunsProfile(text, "guns.json", problems);
    (void)ReadEnemiesProfile(text, "enemies.json", problems);
    (void)ReadGameBalanceProfile(text, "waves.json", problems);
    (void)ReadLevelUpProfile(text, "levelups.json", problems);
}

void SceneOrTemplate(std::string_view bytes) {
    // The static initialiser runs the registration once per process, on the first input.
    static const bool registered = (app::RegisterAllTypes(), true);
    (void)registered;
    const std::string text(bytes);
    // The same bytes are read under both rules, first as a template, then as a scene.
    for (const bool scene : {false, true}) {
        LoadErrors errors;
        const auto parsed = ParseTemplateFile(text, "fuzz.json", scene, errors);
        if (!parsed)
            continue;
        // A new engine each round keeps objects built from one reading out of the other.
        Engine engine(1);
        BuildFromTemplate(engine, *parsed, nullptr, errors);
    }
}

void AnimationController(std::string_view bytes) {
    LoadErrors errors;
    (void)ParseAnimatorController(std::string(bytes), "fuzz.json", errors);
}

void PreferenceFile(std::string_view bytes) {
    (void)ReadPreferenceText(std::string(bytes), "prefs.json");
}

void WavFile(std::string_view bytes) {
    (void)ParseWavFormat(bytes);
}

} // namespace wb::fuzz
