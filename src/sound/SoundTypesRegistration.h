#pragma once

/// Registers the sound bank, the players, the settings and the enumeration "SoundId" for scene files.
/// Calls the audio registration it builds on.
void RegisterSoundTypes();
