#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace wb {

/// What the header of a RIFF/WAVE file says about its sound.
struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    /// Bytes of sound per second, as the header gives it (block align × sample rate).
    std::uint32_t byteRate = 0;
    /// Size of the "data" chunk in bytes.
    std::uint32_t dataBytes = 0;

    /// Length of the sound (s).
    [[nodiscard]] float Seconds() const;
};

/// The format of a WAV file, read from its chunk headers without reading the sound itself.
/// On failure `error` says what is wrong ("no \"data\" chunk", "not a RIFF/WAVE file").
struct WavReadResult {
    WavFormat format;
    std::string error;
    [[nodiscard]] bool Ok() const { return error.empty(); }
};

/// Largest sound file the game reads; the longest shipped music is about a megabyte.
inline constexpr std::uintmax_t MAX_WAV_FILE_BYTES = 64u << 20;

/// Reads the file (a regular file of at most MAX_WAV_FILE_BYTES) and then its format.
[[nodiscard]] WavReadResult ReadWavFormat(const std::filesystem::path& file);
/// The format of the WAV file whose bytes are `bytes`.
[[nodiscard]] WavReadResult ParseWavFormat(std::string_view bytes);

} // namespace wb
