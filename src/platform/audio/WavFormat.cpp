/*
 * Reads a WAV file's format and data size from its chunk headers, without decoding samples. The
 * parser walks the chunks from the RIFF header on, takes the format from "fmt " and finishes at
 * "data", which must come later. Failures are returned as text in the result.
 */
#include "platform/audio/WavFormat.h"

#include "platform/core/FileRead.h"

#include <algorithm>
#include <cstring>

namespace wb {

namespace {

constexpr std::uint32_t FORMAT_CHUNK_MIN = 16;
constexpr std::size_t RIFF_HEADER = 12;
constexpr std::size_t CHUNK_HEADER = 8;

// Joins the bytes lowest first, whatever the host's byte order: 44 AC 00 00 in hex gives 44100.
std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void ReadFormatChunk(const unsigned char* b, WavFormat& f) {
    // The fields skipped here are the format tag at offset 0 and the block size at 12.
    f.channels = Le16(&b[2]);
    f.sampleRate = static_cast<int>(Le32(&b[4]));
    f.byteRate = Le32(&b[8]);
    f.bitsPerSample = Le16(&b[14]);
}

} // namespace

float WavFormat::Seconds() const {
    // At 176400 bytes per second, 88200 data bytes last 0.5 s; a zero rate gives 0 instead of a
    // division by zero.
    return byteRate == 0 ? 0.0f : static_cast<float>(static_cast<double>(dataBytes) / byteRate);
}

WavReadResult ReadWavFormat(const std::filesystem::path& file) {
    const FileRead read = ReadRegularFile(file, MAX_WAV_FILE_BYTES);
    if (!read.error.empty()) {
        WavReadResult r;
        r.error = read.error;
        return r;
    }
    return ParseWavFormat(read.bytes);
}

WavReadResult ParseWavFormat(std::string_view bytes) {
    WavReadResult r;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    // The size test comes first so that the comparisons stay inside the buffer.
    if (size < RIFF_HEADER || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        r.error = "not a RIFF/WAVE file";
        return r;
    }
    bool haveFormat = false;
    // 64-bit offsets: a chunk size near 4 GiB must not wrap the position around.
    std::uint64_t at = RIFF_HEADER;
    // Needs a whole chunk header, which also keeps the subtraction below from going negative. A
    // 5-byte chunk at 12 has its body at 20 and the next chunk at 26, pad byte included.
    while (at + CHUNK_HEADER <= size) {
        const unsigned char* chunk = data + at;
        const std::uint32_t chunkSize = Le32(chunk + 4);
        const std::uint64_t body = at + CHUNK_HEADER;
        const std::uint64_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Both the declared size and the bytes really present must cover the 16 that
            // ReadFormatChunk reads.
            if (chunkSize < FORMAT_CHUNK_MIN || available < FORMAT_CHUNK_MIN) {
                r.error = "the \"fmt \" chunk is too short";
                return r;
            }
            ReadFormatChunk(data + body, r.format);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                r.error = "the \"data\" chunk comes before the \"fmt \" chunk";
                return r;
            }
            // A truncated file (or a streamed header that never got its size) plays what is there.
            r.format.dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(chunkSize, available));
            if (r.format.byteRate == 0 || r.format.channels == 0)
                r.error = "the \"fmt \" chunk gives no channels or no byte rate";
            return r;
        }
        // The next chunk, after this one's pad byte when its size is odd.
        at = body + chunkSize + (chunkSize & 1u);
    }
    // Reached when the chunks run out before any "data" chunk.
    r.error = haveFormat ? "no \"data\" chunk" : "no \"fmt \" chunk";
    return r;
}

} // namespace wb
