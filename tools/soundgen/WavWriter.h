#pragma once
#include "soundgen/Signal.h"

#include <cstdint>
#include <vector>

namespace wb::soundgen {

/// The bytes of a RIFF/WAVE file: mono, 16-bit PCM at SAMPLE_RATE; samples are clamped to [-1, 1].
[[nodiscard]] std::vector<std::uint8_t> EncodeWav(const Signal& samples);

} // namespace wb::soundgen
