#pragma once
#include <string>
#include <vector>

namespace wb {

/// One problem found while reading a data file: where and what was expected.
struct LoadError {
    std::string file;
    std::string jsonPath; ///< JSON pointer ("/components/2/speed"); empty for the whole file
    std::string message;

    /// "file: /json/path: message"
    [[nodiscard]] std::string ToString() const;
};

using LoadErrors = std::vector<LoadError>;

} // namespace wb
