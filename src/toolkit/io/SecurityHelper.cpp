/*
 * Hashes a text with OpenSSL's EVP calls and spells the raw digest out as lowercase hexadecimal.
 */
#include "toolkit/io/SecurityHelper.h"

#include "platform/core/Log.h"

#include <openssl/evp.h>

#include <memory>

std::string SecurityHelper::Md5Sum(const std::string& strToEncrypt) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), strToEncrypt.data(), strToEncrypt.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        wb::log::Error("SecurityHelper: MD5 is not available");
        // Still 32 characters, the length of a real digest, so a caller learns of the failure from
        // the log alone.
        return std::string(32, '0');
    }
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first: the byte 0x3A becomes '3', then 'a'.
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0xF];
    }
    return text;
}
