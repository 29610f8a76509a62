#include "sound/SoundMixLayout.h"

wb::MixLayout SoundMixLayout() {
    return {
        {"Music", 4, 1, true},       // several, so tracks can cross-fade
        {"Ui", 6, 2, false},         // interface clicks, level-up sounds
        {"Pickup", 6, 3, false},     // bonus pickups
        {"Shots", 20, 4, false},     // the hero's guns and their ricochets, fuses, rockets in flight
        {"Enemies", 16, 3, false},   // zombie attacks, hits and deaths, the boss
        {"Explosions", 6, 3, false}, // blasts and impacts
        {"Hero", 6, 2, false},       // the hero's hurt and death sounds, alarms
    };
}
