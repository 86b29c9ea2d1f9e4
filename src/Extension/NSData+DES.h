#pragma once

#include <optional>
#include <string>
#include <string_view>

// DES in CBC mode with PKCS7 padding, for data (bytes in a std::string). The
// key text's UTF-8 bytes are zero-padded to 8 bytes; a key of more than 8
// bytes is refused rather than cut. The IV is the first 8 bytes of a
// non-empty IV text, zero-padded; without one, 8 zero bytes. Any failure
// (a refused key, wrong padding, a wrong length) gives nothing.
std::optional<std::string> zt_DESEncryptWithKey(std::string_view data, std::string_view key,
                                                const std::optional<std::string>& initializeVector);
std::optional<std::string> zt_DESDecryptWithKey(std::string_view data, std::string_view key,
                                                const std::optional<std::string>& initializeVector);
