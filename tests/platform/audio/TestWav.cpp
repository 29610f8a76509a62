/*
 * Builds a silent PCM WAV file in memory and writes it out in one go. Chunks are appended in file
 * order, with optional extras that let tests exercise a reader's chunk skipping and its handling
 * of short data. The overall size is known only at the end, so it starts as zero and is patched
 * before writing.
 */
#include "TestWav.h"

#include <cmath>
#include <fstream>
#include <random>
#include <vector>

namespace wb::test {

namespace {

// Writes the lowest byte first, as RIFF requires: 22050 (0x5622) in four bytes becomes 22 56 00
// 00.
void Put(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}
// Copies exactly four characters and no terminator, so the tag must have at least four.
void Tag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::filesystem::path WriteWav(const std::filesystem::path& file, const WavSpec& spec) {
    const std::uint32_t blockAlign = 2u * static_cast<std::uint32_t>(spec.channels);
    const auto frames =
        static_cast<std::uint32_t>(std::lround(spec.seconds * static_cast<float>(spec.sampleRate)));
    const std::uint32_t dataBytes = frames * blockAlign;
    std::vector<char> out;
    Tag(out, "RIFF");
    Put(out, 0, 4); // patched below
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    // An extension adds its own two-byte length field, so 22 extra bytes give 16 + 2 + 22 = 40.
    const int formatSize = 16 + (spec.formatExtra > 0 ? 2 + spec.formatExtra : 0);
    Put(out, static_cast<std::uint32_t>(formatSize), 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(spec.channels), 2);
    Put(out, static_cast<std::uint32_t>(spec.sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(spec.sampleRate) * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 16, 2);
    if (spec.formatExtra > 0) {
        Put(out, static_cast<std::uint32_t>(spec.formatExtra), 2);
        out.insert(out.end(), static_cast<std::size_t>(spec.formatExtra), '\0');
    }
    if (spec.listBytes > 0) {
        Tag(out, "LIST");
        Put(out, static_cast<std::uint32_t>(spec.listBytes), 4);
        // The pad byte is written but not counted in the chunk's size: 7 is stored, 8 bytes
        // follow.
        out.insert(out.end(), static_cast<std::size_t>(spec.listBytes + (spec.listBytes & 1)), 'x');
    }
    Tag(out, "data");
    Put(out, dataBytes, 4);
    // The header above keeps the full size. truncateBytes must not exceed dataBytes, since the
    // subtraction is unsigned.
    out.insert(out.end(), dataBytes - static_cast<std::uint32_t>(spec.truncateBytes), '\0');
    const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + static_cast<std::size_t>(i)] = static_cast<char>((riffSize >> (8 * i)) & 0xFFu);
    std::ofstream(file, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
    return file;
}

} // namespace wb::test
