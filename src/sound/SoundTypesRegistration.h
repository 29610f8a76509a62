#pragma once

/// Registers the sound bank, the players, the settings and the enumeration "SoundId" for scene files.
/// Scene files also need the platform's audio types (wb::RegisterAudioTypes).
void RegisterSoundTypes();
