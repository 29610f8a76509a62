/*
 * Creates a randomly named folder and deletes it with its contents on destruction.
 */
#include "support/TempFolder.h"

#include <random>
#include <string>

namespace wb::test {

TempFolder::TempFolder() {
    std::random_device rd;
    path =
        std::filesystem::temp_directory_path() / ("wb-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
    // The error_code overload reports a failed removal without throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

} // namespace wb::test
