#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Block ciphers with PKCS7 padding over OpenSSL's libcrypto: single DES in
// CBC mode and AES in ECB mode. Byte strings travel in std::string. Padding
// always adds 1 to a whole block, so input of whole blocks grows by a block;
// deciphering checks and removes it. A key or IV of the wrong length, wrong
// padding, a cipher text that is not whole blocks or any cipher failure gives
// nullopt; nothing partial is returned. Stateless and safe on any thread.
class BlockCipher {
public:
    static constexpr std::size_t kDesKeyLength = 8;
    static constexpr std::size_t kDesBlockLength = 8;
    static constexpr std::size_t kAes128KeyLength = 16;
    static constexpr std::size_t kAes256KeyLength = 32;
    static constexpr std::size_t kAesBlockLength = 16;

    // Single DES is retired in OpenSSL 3 and lives in its legacy provider,
    // which is loaded into a library context of its own the first time, so
    // the rest of the process keeps the default providers only. Without the
    // legacy provider these give nullopt and log an error.
    static std::optional<std::string> desCbcEncrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::optional<std::string> desCbcDecrypt(std::string_view data, std::string_view key, std::string_view iv);

    // AES-128 or AES-256, chosen by the key's length (16 or 32 bytes).
    static std::optional<std::string> aesEcbEncrypt(std::string_view data, std::string_view key);
    static std::optional<std::string> aesEcbDecrypt(std::string_view data, std::string_view key);
};

}  // namespace core
