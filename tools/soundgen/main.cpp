/*
 * Passes the folder argument to WriteSoundAssets and turns its report into a message and exit
 * code.
 */
#include "soundgen/AssetWriter.h"

#include <cstdio>

// Usage: soundgen <assets folder>. Writes sounds/*.wav, sounds/music/*.wav and sounds/manifest.json.
int main(int argc, char** argv) {
    // argc counts the program name, so 2 means exactly one folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <assets folder>\n");
        return 2;
    }
    const wb::soundgen::WriteReport report = wb::soundgen::WriteSoundAssets(argv[1]);
    // Failure is signalled only by non-empty error text.
    if (!report.error.empty()) {
        std::fprintf(stderr, "soundgen: %s\n", report.error.c_str());
        return 1;
    }
    std::printf("soundgen: %d files, %ju bytes in %s/sounds\n", report.files, report.bytes, argv[1]);
    return 0;
}
