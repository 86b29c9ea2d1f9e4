#include "Extension/NSData+AES.h"

#include "Util/ZeroPadded.h"
#include "core/BlockCipher.h"

namespace {

using core::BlockCipher;

std::optional<std::string> aes(std::string_view data, std::string_view key, std::size_t keyLength, bool encrypt) {
    const auto keyBytes = zeroPadded(key, keyLength);
    if (!keyBytes) return std::nullopt;
    return encrypt ? BlockCipher::aesEcbEncrypt(data, *keyBytes) : BlockCipher::aesEcbDecrypt(data, *keyBytes);
}

}  // namespace

std::optional<std::string> zt_AES128EncryptWithKey(std::string_view data, std::string_view key) {
    return aes(data, key, BlockCipher::kAes128KeyLength, true);
}

std::optional<std::string> zt_AES128DecryptWithKey(std::string_view data, std::string_view key) {
    return aes(data, key, BlockCipher::kAes128KeyLength, false);
}

std::optional<std::string> zt_AES256EncryptWithKey(std::string_view data, std::string_view key) {
    return aes(data, key, BlockCipher::kAes256KeyLength, true);
}

std::optional<std::string> zt_AES256DecryptWithKey(std::string_view data, std::string_view key) {
    return aes(data, key, BlockCipher::kAes256KeyLength, false);
}
