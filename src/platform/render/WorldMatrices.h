#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace wb {
class Transform;
}

namespace wb::render {

/// The world matrices of one frame's transforms, each worked out once: the parts of a character share
/// their bones' matrices instead of each walking up to the root. A small table indexed by the
/// transform's address; a clash only costs working one out again.
class WorldMatrices {
public:
    /// Forgets the last frame's matrices.
    void NextFrame() { ++frame; }
    /// The transform's local-to-world matrix as it is now.
    [[nodiscard]] glm::mat4 Of(const Transform& transform);

private:
    static constexpr std::size_t SLOTS = 2048; ///< a power of two
    struct Entry {
        const Transform* transform = nullptr;
        std::uint64_t frame = 0;
        glm::mat4 world{1.0f};
    };
    std::vector<Entry> entries = std::vector<Entry>(SLOTS);
    std::uint64_t frame = 1;
};

} // namespace wb::render
