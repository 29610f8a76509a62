/*
 * Writes the header fields in their fixed order, then each sample as a 16-bit integer. The sizes
 * come from the sample count up front, so nothing is patched afterwards.
 */
#include "soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace wb::soundgen {

namespace {

constexpr std::uint16_t CHANNELS = 1;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;
constexpr std::uint16_t BLOCK_ALIGN = CHANNELS * BITS_PER_SAMPLE / 8;
constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint32_t FORMAT_CHUNK_SIZE = 16;
// 12 bytes of RIFF and WAVE, 24 of format chunk and 8 of data chunk header.
constexpr std::uint32_t HEADER_BYTES = 44;

// RIFF fields are little-endian whatever the machine.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const Signal& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BLOCK_ALIGN);
    std::vector<std::uint8_t> out;
    out.reserve(HEADER_BYTES + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 10 samples are 20 data bytes, giving
    // 56.
    Put(out, HEADER_BYTES - 8 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, FORMAT_CHUNK_SIZE, 4);
    Put(out, FORMAT_PCM, 2);
    Put(out, CHANNELS, 2);
    Put(out, SAMPLE_RATE, 4);
    Put(out, SAMPLE_RATE * BLOCK_ALIGN, 4);
    Put(out, BLOCK_ALIGN, 2);
    Put(out, BITS_PER_SAMPLE, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping first keeps the rounded value within 16 bits; -1 becomes -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        // Going through uint16_t keeps a negative sample's two's complement bits, so -1 is stored
        // as FF FF.
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

} // namespace wb::soundgen
