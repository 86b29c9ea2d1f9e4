#include "Extension/NSData+DES.h"

#include "Util/ZeroPadded.h"
#include "core/BlockCipher.h"

namespace {

using core::BlockCipher;

std::string initializationVector(const std::optional<std::string>& text) {
    const std::string_view bytes = text ? std::string_view(*text).substr(0, BlockCipher::kDesBlockLength) : "";
    return *zeroPadded(bytes, BlockCipher::kDesBlockLength);
}

}  // namespace

std::optional<std::string> zt_DESEncryptWithKey(std::string_view data, std::string_view key,
                                                const std::optional<std::string>& initializeVector) {
    const auto keyBytes = zeroPadded(key, BlockCipher::kDesKeyLength);
    if (!keyBytes) return std::nullopt;
    return BlockCipher::desCbcEncrypt(data, *keyBytes, initializationVector(initializeVector));
}

std::optional<std::string> zt_DESDecryptWithKey(std::string_view data, std::string_view key,
                                                const std::optional<std::string>& initializeVector) {
    const auto keyBytes = zeroPadded(key, BlockCipher::kDesKeyLength);
    if (!keyBytes) return std::nullopt;
    return BlockCipher::desCbcDecrypt(data, *keyBytes, initializationVector(initializeVector));
}
