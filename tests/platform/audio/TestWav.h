#pragma once
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

namespace wb::test {

/// Shape of a silent 16-bit PCM WAV file written for a test.
struct WavSpec {
    float seconds = 0.5f;
    int sampleRate = 22050;
    int channels = 1;
    /// Extra bytes of an extensible "fmt " chunk (22 makes the usual 40-byte chunk).
    int formatExtra = 0;
    /// A "LIST" chunk of this many bytes before "data" (odd sizes get the pad byte).
    int listBytes = 0;
    /// Bytes of sound cut from the end while the header keeps the full size.
    int truncateBytes = 0;
};

/// Writes the file and returns its path.
std::filesystem::path WriteWav(const std::filesystem::path& file, const WavSpec& spec = {});

} // namespace wb::test
