#pragma once
#include <string_view>

/// One entry per reader of outside input. Each takes the bytes as one file of its kind and must return
/// normally whatever they are: no crash, no hang, no leak, no undefined behaviour. The libFuzzer
/// programs and the regression test that replays kept inputs both call these.
namespace wb::fuzz {

/// The five designer-data profiles (levels, guns, enemies, waves, level-ups).
void DesignerData(std::string_view bytes);
/// A template and a scene file, parsed and built into a fresh engine.
void SceneOrTemplate(std::string_view bytes);
/// An animation controller.
void AnimationController(std::string_view bytes);
/// A preference file.
void PreferenceFile(std::string_view bytes);
/// A WAV file's header.
void WavFile(std::string_view bytes);

} // namespace wb::fuzz
