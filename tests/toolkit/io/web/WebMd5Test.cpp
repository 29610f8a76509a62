/*
 * Compares SecurityHelper::Md5Sum with fixed digests for texts of 0 to 80 bytes.
 */
#include "toolkit/io/SecurityHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The padding is the part that goes wrong: lengths around the 56-byte mark and whole blocks.
TEST(WebMd5, OfKnownTextsAndEveryPaddingCase) {
    // MD5 works on blocks of 64 bytes and appends one marker byte and an 8-byte length. With 55
    // letters that makes 55 + 1 + 8 = 64, just one block; with 56 the length no longer fits and a
    // second block is needed. At 64 the text fills its block, so the padding takes up a block of
    // its own.
    const std::pair<std::string, const char*> known[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : known)
        EXPECT_EQ(SecurityHelper::Md5Sum(text), digest) << text.size() << " bytes: " << text;
}

} // namespace
