#include "Readers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace wb::fuzz {
namespace {

struct Reader {
    const char* folder; // below fuzz/regressions and fuzz/seeds
    std::function<void(std::string_view)> read;
};

void PrintTo(const Reader& r, std::ostream* os) {
    *os << r.folder;
}

class KeptInputs : public testing::TestWithParam<Reader> {};

/// Every input the fuzzers ever found a fault with, and every seed kept beside them, goes through its
/// reader again: it must come back normally (the sanitizer builds also check memory and leaks).
TEST_P(KeptInputs, AreReadWithoutFault) {
    int inputs = 0;
    for (const char* kind : {"regressions", "seeds"}) {
        const auto folder = std::filesystem::path(WB_FUZZ_DIR) / kind / GetParam().folder;
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            SCOPED_TRACE(entry.path().string());
            GetParam().read(bytes);
            ++inputs;
        }
    }
    RecordProperty("inputs", inputs);
}

INSTANTIATE_TEST_SUITE_P(Each, KeptInputs,
                         testing::Values(Reader{"designer_data", DesignerData},
                                         Reader{"scene_or_template", SceneOrTemplate},
                                         Reader{"animation_controller", AnimationController},
                                         Reader{"preference_file", PreferenceFile},
                                         Reader{"wav_file", WavFile}),
                         [](const auto& info) { return std::string(info.param.folder); });

} // namespace
} // namespace wb::fuzz
