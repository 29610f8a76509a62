#include "soundgen/SoundBank.h"

#include "soundgen/SoundTable.h"

#include <cstdint>

namespace wb::soundgen {

namespace {

// Short enough to keep a shot's attack, long enough that no clip starts or stops with a click.
constexpr float FADE_IN_SECONDS = 0.001f;
constexpr float FADE_OUT_SECONDS = 0.01f;

/// FNV-1a of the identifier: each sound's noise stays the same when others are added or reordered.
std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

} // namespace

Signal RenderSound(int index) {
    const SoundRecipe& recipe = SoundRecipes().at(static_cast<std::size_t>(index));
    Signal clip = RenderPatch(recipe.voice(recipe.variation), SeedOf(recipe.Name()));
    if (!recipe.loop)
        FadeEdges(clip, FADE_IN_SECONDS, FADE_OUT_SECONDS);
    NormalizePeak(clip, CLIP_PEAK_DB);
    return clip;
}

} // namespace wb::soundgen
