#pragma once
#include "platform/serialize/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

/// Conversions of texts: hashes, colours written in hexadecimal, and the two-bytes-a-unit form.
class TextConverter {
public:
    /// As SecurityHelper::Md5Sum.
    [[nodiscard]] static std::string Md5Sum(const std::string& strToEncrypt);
    /// A colour written as a hexadecimal number ("FF8000" is orange): red from bits 16 to 23, green
    /// from 8 to 15, blue from 0 to 7, alpha 1; higher bits are ignored. The empty text, and (logged)
    /// a text that is not hexadecimal, give grey (0.5, 0.5, 0.5, 1).
    [[nodiscard]] static wb::Color StringToColor(const std::string& s);
    /// The text's UTF-16 code units, two bytes each, low byte first.
    [[nodiscard]] static std::vector<std::uint8_t> StringToBytesArray(const std::string& str);
    /// The reverse of StringToBytesArray; an odd last byte is dropped, a broken surrogate reads U+FFFD.
    [[nodiscard]] static std::string BytesArrayToString(const std::vector<std::uint8_t>& bytes);
};
