#pragma once

#include <openssl/crypto.h>

#include <string>
#include <string_view>

namespace core {

// libcrypto takes and fills bytes as unsigned char; our texts hold them as char.
inline const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
inline unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Clears a secret's bytes before its memory is given back, so that a freed
// block does not keep it.
inline void wipe(std::string& secret) {
    if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
}

}  // namespace core
