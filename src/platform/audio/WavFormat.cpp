#include "platform/audio/WavFormat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace wb {

namespace {

constexpr std::uint32_t FORMAT_CHUNK_MIN = 16;

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool ReadFormatChunk(std::ifstream& in, std::uint32_t size, WavFormat& f) {
    if (size < FORMAT_CHUNK_MIN)
        return false;
    std::array<unsigned char, FORMAT_CHUNK_MIN> b{};
    if (!in.read(reinterpret_cast<char*>(b.data()), b.size()))
        return false;
    f.channels = Le16(&b[2]);
    f.sampleRate = static_cast<int>(Le32(&b[4]));
    f.byteRate = Le32(&b[8]);
    f.bitsPerSample = Le16(&b[14]);
    // The rest of a longer (extensible) format chunk, plus the pad byte of an odd size.
    in.seekg(static_cast<std::streamoff>(size) - FORMAT_CHUNK_MIN + (size & 1u), std::ios::cur);
    return true;
}

} // namespace

float WavFormat::Seconds() const {
    return byteRate == 0 ? 0.0f : static_cast<float>(static_cast<double>(dataBytes) / byteRate);
}

WavReadResult ReadWavFormat(const std::filesystem::path& file) {
    WavReadResult r;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.error = "cannot be opened";
        return r;
    }
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(&riff[8], "WAVE", 4) != 0) {
        r.error = "not a RIFF/WAVE file";
        return r;
    }
    bool haveFormat = false;
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::uint32_t size = Le32(&chunk[4]);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            if (!ReadFormatChunk(in, size, r.format)) {
                r.error = "the \"fmt \" chunk is too short";
                return r;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (!haveFormat) {
                r.error = "the \"data\" chunk comes before the \"fmt \" chunk";
                return r;
            }
            // A truncated file (or a streamed header that never got its size) plays what is there.
            const auto here = static_cast<std::uintmax_t>(in.tellg());
            const std::uintmax_t total = std::filesystem::file_size(file);
            r.format.dataBytes = static_cast<std::uint32_t>(std::min<std::uintmax_t>(size, total - here));
            if (r.format.byteRate == 0 || r.format.channels == 0)
                r.error = "the \"fmt \" chunk gives no channels or no byte rate";
            return r;
        } else {
            in.seekg(static_cast<std::streamoff>(size) + (size & 1u), std::ios::cur);
        }
    }
    r.error = haveFormat ? "no \"data\" chunk" : "no \"fmt \" chunk";
    return r;
}

} // namespace wb
