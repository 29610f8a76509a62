/*
 * Checks that the length of a WAV file is worked out from its chunks and that unusable files give
 * a precise error. The length cases are a parameter table: each one describes a generated file and
 * the seconds expected from it. The error cases write raw bytes by hand, each getting one stage
 * further into the format before something is missing.
 */
#include "platform/audio/WavFormat.h"
#include "TestWav.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wb {
namespace {

struct LengthCase {
    const char* name;
    test::WavSpec spec;
    // What the reader should report, which can differ from spec.seconds. One second of mono at
    // 22050 Hz is 44100 bytes; with 22050 cut off, half a second remains.
    float seconds;
};

class WavLength : public testing::TestWithParam<LengthCase> {};

TEST_P(WavLength, LengthComesFromTheHeader) {
    test::TempFolder dir;
    const auto file = test::WriteWav(dir.Path() / "clip.wav", GetParam().spec);
    const WavReadResult r = ReadWavFormat(file);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_NEAR(r.format.Seconds(), GetParam().seconds, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WavLength,
    testing::Values(
        LengthCase{"MonoHalfSecond", {.seconds = 0.5f}, 0.5f},
        LengthCase{"Stereo44k", {.seconds = 1.25f, .sampleRate = 44100, .channels = 2}, 1.25f},
        // Chunks the reader must step over: an extensible format chunk, an odd-sized LIST with its pad byte.
        LengthCase{"ExtensibleFormat", {.seconds = 0.3f, .formatExtra = 22}, 0.3f},
        LengthCase{"OddListChunkBeforeData", {.seconds = 0.75f, .listBytes = 7}, 0.75f},
        // A cut-off file plays what is there, not what the header promised.
        LengthCase{"TruncatedData", {.seconds = 1.0f, .truncateBytes = 22050}, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavFormat, BrokenFilesSayWhatIsWrong) {
    test::TempFolder dir;
    // The temporary stream closes at the end of its statement, so the file is complete before its
    // path is returned.
    const auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir.Path() / name, std::ios::binary) << bytes;
        return dir.Path() / name;
    };
    EXPECT_EQ(ReadWavFormat(dir.Path() / "missing.wav").error,
              "cannot be opened (No such file or directory)");
    EXPECT_EQ(ReadWavFormat(write("text.wav", "hello, this is not a sound")).error, "not a RIFF/WAVE file");
    // The explicit length keeps the zero bytes, which would otherwise end the string early.
    EXPECT_EQ(ReadWavFormat(write("empty.wav", std::string("RIFF\4\0\0\0WAVE", 12))).error,
              "no \"fmt \" chunk");
    const std::string fmtOnly = std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0", 20) +
                                std::string("\1\0\1\0\x22\x56\0\0\x44\xac\0\0\2\0\x10\0", 16);
    EXPECT_EQ(ReadWavFormat(write("nodata.wav", fmtOnly)).error, "no \"data\" chunk");
}

} // namespace
} // namespace wb
