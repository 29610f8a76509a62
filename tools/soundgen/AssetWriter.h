#pragma once
#include "soundgen/Music.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace wb::soundgen {

/// Where the manifest goes below the assets folder.
inline constexpr std::string_view MANIFEST_FILE = "sounds/manifest.json";

/// File of SoundId `index` below the assets folder: "sounds/PistolShot1_0.wav". The suffix is the
/// variant index; each identifier has one clip, since the game draws its variants among the
/// identifiers of a group.
[[nodiscard]] std::string SoundFile(int index);

/// File of a music track below the assets folder: "sounds/music/menu.wav".
[[nodiscard]] std::string MusicFile(MusicTrack track);

/// The manifest: every SoundId in order with its index, name, loop flag and variant files; the variant
/// groups; and the music files. Paths are relative to the assets folder.
[[nodiscard]] std::string BuildManifest();

/// What a run wrote; `error` is empty on success and otherwise names the file that failed.
struct WriteReport {
    int files = 0;
    std::uintmax_t bytes = 0;
    std::string error;
};

/// Renders every sound and track into assetsRoot. The old manifest goes first and the new one is
/// written last, so a run that fails part-way leaves no manifest that claims files it did not write.
[[nodiscard]] WriteReport WriteSoundAssets(const std::filesystem::path& assetsRoot);

} // namespace wb::soundgen
