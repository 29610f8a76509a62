#pragma once
#include <string>

/// Hashes of texts.
class SecurityHelper {
public:
    /// The MD5 digest of the text's bytes (UTF-8) as 32 lowercase hexadecimal digits.
    [[nodiscard]] static std::string Md5Sum(const std::string& strToEncrypt);
};
