/*
 * Opens the page's Web Audio as the system sound device; if that fails, the reason is logged and a
 * silent device, which takes the clock, is returned instead.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/web/WebAudioBackend.h"
#include "platform/core/Log.h"

namespace wb {

std::unique_ptr<AudioDevice> AudioDevice::OpenSystem(std::function<double()> clock, const MixLayout& layout) {
    std::string error;
    if (auto web = WebAudioBackend::Open(TotalChannels(layout), error))
        return std::make_unique<AudioDevice>(std::move(web), layout);
    log::Warning("No sound device ({0}); playing silently", error);
    return Null(std::move(clock), layout);
}

} // namespace wb
