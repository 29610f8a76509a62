/*
 * Moves texts between UTF-8 and other forms. StringToBytesArray decodes to code points and splits
 * them into UTF-16 units; BytesArrayToString pairs the bytes again, joins surrogates and writes
 * UTF-8 through AppendUtf8. Colours are read by ParseHex, digit by digit through HexDigit, and
 * hashing is handed to SecurityHelper.
 */
#include "toolkit/io/TextConverter.h"

#include "platform/core/Log.h"
#include "platform/ui/TextLayout.h"
#include "toolkit/io/SecurityHelper.h"

#include <optional>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// The first byte carries the length mark and the top bits, each later byte six bits under 0x80:
// U+00E9 becomes C3 A9. Surrogates are not checked here, so the caller has to replace them first.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// A hexadecimal number between optional spaces; none when there are no digits or another letter.
std::optional<std::uint32_t> ParseHex(const std::string& text) {
    constexpr const char* SPACE = " \t\r\n";
    const std::size_t begin = text.find_first_not_of(SPACE);
    // Covers the empty text and one of spaces alone; past this point the search for the last
    // character must succeed.
    if (begin == std::string::npos)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = begin, end = text.find_last_not_of(SPACE); i <= end; ++i) {
        const int d = HexDigit(text[i]);
        // One wrong character rejects the whole text, so "#FF8000" and "0xFF8000" give none, as
        // does a space between digits.
        if (d < 0)
            return std::nullopt;
        // Wrapping keeps the low bits, which are all that count.
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return value;
}

} // namespace

std::string TextConverter::Md5Sum(const std::string& strToEncrypt) {
    return SecurityHelper::Md5Sum(strToEncrypt);
}

wb::Color TextConverter::StringToColor(const std::string& s) {
    const wb::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    // Returns before parsing, so an empty text gives grey without a warning.
    if (s.empty())
        return grey;
    const auto value = ParseHex(s);
    if (!value) {
        wb::log::Warning("StringToColor: \"{0}\" is not a hexadecimal colour", s);
        return grey;
    }
    // "FF8000" gives red 255 / 255 = 1, green 128 / 255 = 0.502 and blue 0.
    return {static_cast<float>((*value >> 16) & 0xFF) / 255.0f,
            static_cast<float>((*value >> 8) & 0xFF) / 255.0f, static_cast<float>(*value & 0xFF) / 255.0f,
            1.0f};
}

std::vector<std::uint8_t> TextConverter::StringToBytesArray(const std::string& str) {
    std::vector<std::uint8_t> out;
    const auto unit = [&](char32_t u) {
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
    };
    std::vector<char32_t> codePoints;
    wb::ui::DecodeUtf8(str, codePoints);
    for (char32_t cp : codePoints) {
        if (cp < 0x10000) {
            unit(cp);
        } else {
            // Past U+FFFF a code point needs two units. U+1F600 less 0x10000 is 0xF600: its top
            // ten bits, 0x3D, give D83D and its low ten, 0x200, give DE00.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

std::string TextConverter::BytesArrayToString(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Whole division drops an odd last byte.
    const std::size_t units = bytes.size() / 2;
    const auto unitAt = [&](std::size_t i) -> char32_t { return bytes[2 * i] | (bytes[2 * i + 1] << 8); };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t u = unitAt(i);
        // A high surrogate counts only with a low one right after it; the check against `units`
        // comes before the reads of the next unit, which would otherwise run past the end.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unitAt(i + 1) >= 0xDC00 &&
            unitAt(i + 1) <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            // The low half has been used with its partner and must not be read again by itself.
            ++i;
        } else {
            // A lone surrogate is replaced by itself; the unit after it is then read as usual.
            AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? REPLACEMENT : u);
        }
    }
    return out;
}
