#include "soundgen/AssetWriter.h"

#include "soundgen/SoundBank.h"
#include "soundgen/SoundTable.h"
#include "soundgen/WavWriter.h"

#include <fstream>
#include <sstream>

namespace wb::soundgen {

namespace {

bool WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

/// Writes one file below root and counts it; false (with the report's error set) when it fails.
bool Emit(const std::filesystem::path& root, std::string_view relative, std::string_view bytes,
          WriteReport& report) {
    if (!WriteBytes(root / relative, bytes)) {
        report.error = "cannot write " + (root / relative).string();
        return false;
    }
    ++report.files;
    report.bytes += bytes.size();
    return true;
}

bool EmitWav(const std::filesystem::path& root, std::string_view relative, const Signal& samples,
             WriteReport& report) {
    const std::vector<std::uint8_t> wav = EncodeWav(samples);
    return Emit(root, relative, {reinterpret_cast<const char*>(wav.data()), wav.size()}, report);
}

} // namespace

std::string SoundFile(int index) {
    return "sounds/" + std::string(SoundRecipes().at(static_cast<std::size_t>(index)).name) + "_0.wav";
}

std::string MusicFile(MusicTrack track) {
    return "sounds/music/" + std::string(MusicName(track)) + ".wav";
}

std::string BuildManifest() {
    // Names and paths are plain identifiers, so nothing needs escaping.
    std::ostringstream out;
    out << "{\n  \"sampleRate\": " << SAMPLE_RATE << ",\n  \"sounds\": [\n";
    for (int i = 0; i < SOUND_COUNT; ++i) {
        const SoundRecipe& recipe = SoundRecipes()[static_cast<std::size_t>(i)];
        out << "    {\"index\": " << i << ", \"name\": \"" << recipe.name
            << "\", \"loop\": " << (recipe.loop ? "true" : "false") << ", \"files\": [\"" << SoundFile(i)
            << "\"]}" << (i + 1 < SOUND_COUNT ? ",\n" : "\n");
    }
    out << "  ],\n  \"groups\": [\n";
    const auto groups = SoundGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        out << "    {\"first\": " << groups[i].first << ", \"count\": " << groups[i].count << "}"
            << (i + 1 < groups.size() ? ",\n" : "\n");
    out << "  ],\n  \"music\": {\n";
    for (std::size_t i = 0; i < MUSIC_TRACKS.size(); ++i)
        out << "    \"" << MusicName(MUSIC_TRACKS[i]) << "\": \"" << MusicFile(MUSIC_TRACKS[i]) << "\""
            << (i + 1 < MUSIC_TRACKS.size() ? ",\n" : "\n");
    out << "  }\n}\n";
    return out.str();
}

WriteReport WriteSoundAssets(const std::filesystem::path& assetsRoot) {
    WriteReport report;
    std::error_code ignored;
    std::filesystem::remove(assetsRoot / MANIFEST_FILE, ignored);
    for (int i = 0; i < SOUND_COUNT; ++i)
        if (!EmitWav(assetsRoot, SoundFile(i), RenderSound(i), report))
            return report;
    for (MusicTrack track : MUSIC_TRACKS)
        if (!EmitWav(assetsRoot, MusicFile(track), RenderMusic(track), report))
            return report;
    Emit(assetsRoot, MANIFEST_FILE, BuildManifest(), report);
    return report;
}

} // namespace wb::soundgen
