#include "platform/audio/SdlMixerBackend.h"
#include "TestMixLayout.h"
#include "TestWav.h"
#include "platform/audio/AudioDevice.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wb {
namespace {

// SDL's dummy driver is there on every machine, sound card or not.
TEST(SdlMixerBackend, PlaysStopsAndPausesOnTheDummyDriver) {
    std::string error;
    auto backend = SdlMixerBackend::Open(8, "dummy", error);
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_EQ(backend->Name(), "sdl-mixer (dummy)");
    AudioDevice device(std::move(backend),
                       MixLayout{{"Music", 1, 1, true}, {"Ui", 1}, {"Pickup", 1}, {"Shots", 2}, {"Hero", 1}});

    test::TempFolder dir;
    // Long enough that no stall of the test machine lets it end by itself.
    const AudioClip* clip = device.Load(test::WriteWav(dir.Path() / "long.wav", {.seconds = 120.0f}));
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->seconds, 120.0f, 1e-3f);

    const Voice v = device.Play(*clip, TestGroup::Shots, 0.5f);
    EXPECT_TRUE(device.IsPlaying(v));
    device.Pause(v);
    EXPECT_FALSE(device.IsPlaying(v));
    EXPECT_TRUE(device.IsPaused(v));
    device.Resume(v);
    EXPECT_TRUE(device.IsPlaying(v));
    device.Stop(v);
    EXPECT_FALSE(device.IsPlaying(v));
}

TEST(SdlMixerBackend, AFileSdlCannotDecodeIsAWarningAndNoClip) {
    std::string error;
    auto backend = SdlMixerBackend::Open(64, "dummy", error);
    ASSERT_NE(backend, nullptr) << error;
    AudioDevice device(std::move(backend));
    test::TempFolder dir;
    // A header that reads well but a format code no decoder knows.
    auto file = test::WriteWav(dir.Path() / "odd.wav", {.seconds = 0.1f});
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(20);
        f.put('\x55');
    }
    test::LogRecorder log;
    EXPECT_EQ(device.Load(file), nullptr);
    EXPECT_EQ(log.Count(log::Level::Warning), 1);
}

TEST(AudioDevice, OpeningTheSystemDeviceNeverFailsAndWarnsAtMostOnce) {
    test::LogRecorder log;
    auto device = AudioDevice::OpenSystem([] { return 0.0; });
    ASSERT_NE(device, nullptr);
    EXPECT_LE(log.Count(log::Level::Warning), 1);
    EXPECT_LE(log.Count(log::Level::Error), 0);
}

} // namespace
} // namespace wb
