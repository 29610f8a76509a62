#pragma once

namespace wb::settings {

/// Preference keys of the player's settings, shared by the windowed runner and the settings screen.
/// Keep their texts across versions so stored choices survive.
inline constexpr const char* WINDOW_WIDTH = "window_width";
inline constexpr const char* WINDOW_HEIGHT = "window_height";
/// 1 for fullscreen.
inline constexpr const char* WINDOW_FULLSCREEN = "window_fullscreen";
inline constexpr const char* WINDOW_VSYNC = "window_vsync";
/// Volumes in percent, 0 to 100.
inline constexpr const char* VOLUME_MASTER = "volume_master";
inline constexpr const char* VOLUME_MUSIC = "volume_music";
inline constexpr const char* VOLUME_SFX = "volume_sfx";

} // namespace wb::settings
