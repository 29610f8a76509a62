#pragma once
#include <string>
#include <vector>

namespace wb {

/// A kind of sound: an index into the device's mix layout. Each kind has mixing channels of its
/// own, so a burst of one kind only takes channels from itself.
using AudioGroup = int;

/// Mixing channels of one group.
struct AudioGroupSettings {
    /// As scene data names the group ("group" of an audio source).
    std::string name;
    /// Channels reserved for the group.
    int channels = 1;
    /// Copies of one clip that may sound at once in the group; a further play takes over the oldest copy.
    int maxCopiesPerClip = 1;
    /// Takes the music volume instead of the sound-effect volume.
    bool music = false;
};

/// The groups in order; a group's `AudioGroup` is its index. The game sets its own layout; until
/// then every sound shares one group.
using MixLayout = std::vector<AudioGroupSettings>;

/// One group of eight channels, named "Default".
[[nodiscard]] MixLayout SingleGroupLayout();
/// Mixing channels of every group of `layout` (of the single group when it is empty).
[[nodiscard]] int TotalChannels(const MixLayout& layout);

} // namespace wb
