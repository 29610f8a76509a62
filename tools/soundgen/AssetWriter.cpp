/*
 * Renders the sounds and music tracks to WAV files and describes them in a JSON manifest.
 * WriteSoundAssets drives the run: each clip is rendered, encoded and passed through Emit, which
 * updates one shared WriteReport. The first failure ends the run with the report as it stands.
 * File names come from SoundFile and MusicFile for both the writing and the manifest, so the two
 * agree.
 */
#include "soundgen/AssetWriter.h"

#include "soundgen/SoundBank.h"
#include "soundgen/SoundTable.h"
#include "soundgen/WavWriter.h"

#include <fstream>
#include <sstream>

namespace wb::soundgen {

namespace {

// Failures come back as false rather than as exceptions. A file that did not open ignores the
// write and stays in its failed state, so the final test covers that too.
bool WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late error such as a full disk shows in the state tested
    // next.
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
    // Counted only after the write succeeded, so the totals leave out a failed file.
    ++report.files;
    report.bytes += bytes.size();
    return true;
}

bool EmitWav(const std::filesystem::path& root, std::string_view relative, const Signal& samples,
             WriteReport& report) {
    const std::vector<std::uint8_t> wav = EncodeWav(samples);
    // The view borrows the bytes of wav, which outlives the call.
    return Emit(root, relative, {reinterpret_cast<const char*>(wav.data()), wav.size()}, report);
}

/// Names and paths in the manifest are plain identifiers, so quoting needs no escapes.
std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// JSON allows no comma after the last entry: of three entries, 0 and 1 get one and 2 does not.
const char* Separator(std::size_t index, std::size_t count) {
    return index + 1 < count ? ",\n" : "\n";
}

} // namespace

std::string SoundFile(int index) {
    // at() throws for an index out of range; a negative one becomes huge in the cast and throws as
    // well.
    return "sounds/" + std::string(SoundRecipes().at(static_cast<std::size_t>(index)).Name()) + "_0.wav";
}

std::string MusicFile(MusicTrack track) {
    return "sounds/music/" + std::string(MusicName(track)) + ".wav";
}

std::string BuildManifest() {
    std::ostringstream out;
    out << "{\n  " << Quoted("sampleRate") << ": " << SAMPLE_RATE << ",\n  " << Quoted("sounds") << ": [\n";
    for (int i = 0; i < SOUND_COUNT; ++i) {
        const SoundRecipe& recipe = SoundRecipes()[static_cast<std::size_t>(i)];
        out << "    {" << Quoted("index") << ": " << i << ", " << Quoted("name") << ": "
            << Quoted(recipe.Name()) << ", " << Quoted("loop") << ": " << (recipe.loop ? "true" : "false")
            << ", " << Quoted("files") << ": [" << Quoted(SoundFile(i)) << "]}" << Separator(i, SOUND_COUNT);
    }
    out << "  ],\n  " << Quoted("groups") << ": [\n";
    const auto groups = SoundGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        out << "    {" << Quoted("first") << ": " << groups[i].first << ", " << Quoted("count") << ": "
            << groups[i].count << "}" << Separator(i, groups.size());
    out << "  ],\n  " << Quoted("music") << ": {\n";
    for (std::size_t i = 0; i < MUSIC_TRACKS.size(); ++i)
        out << "    " << Quoted(MusicName(MUSIC_TRACKS[i])) << ": " << Quoted(MusicFile(MUSIC_TRACKS[i]))
            << Separator(i, MUSIC_TRACKS.size());
    out << "  }\n}\n";
    return out.str();
}

WriteReport WriteSoundAssets(const std::filesystem::path& assetsRoot) {
    WriteReport report;
    std::error_code ignored;
    // A manifest that is not there yet, as on a first run, is not an error.
    std::filesystem::remove(assetsRoot / MANIFEST_FILE, ignored);
    for (int i = 0; i < SOUND_COUNT; ++i)
        if (!EmitWav(assetsRoot, SoundFile(i), RenderSound(i), report))
            return report;
    for (MusicTrack track : MUSIC_TRACKS)
        if (!EmitWav(assetsRoot, MusicFile(track), RenderMusic(track), report))
            return report;
    // The result can be dropped, since a failure is already recorded in the report.
    Emit(assetsRoot, MANIFEST_FILE, BuildManifest(), report);
    return report;
}

} // namespace wb::soundgen
