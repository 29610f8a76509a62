/*
 * Opens a device on the first backend that works: SDL's default driver, then its dummy driver,
 * then the null backend. The clock is used only by the last, since SDL keeps its own time.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/SdlMixerBackend.h"
#include "platform/core/Log.h"

namespace wb {

std::unique_ptr<AudioDevice> AudioDevice::OpenSystem(std::function<double()> clock, const MixLayout& layout) {
    const int total = TotalChannels(layout);
    std::string error;
    if (auto sdl = SdlMixerBackend::Open(total, nullptr, error))
        return std::make_unique<AudioDevice>(std::move(sdl), layout);
    // Kept apart so the warning can still give the first failure's reason.
    std::string dummyError;
    if (auto dummy = SdlMixerBackend::Open(total, "dummy", dummyError)) {
        log::Warning("No sound device ({0}); playing silently", error);
        return std::make_unique<AudioDevice>(std::move(dummy), layout);
    }
    log::Warning("No sound device ({0}; dummy driver: {1}); playing silently", error, dummyError);
    return Null(std::move(clock), layout);
}

} // namespace wb
