#pragma once

#include <optional>
#include <string>
#include <string_view>

// AES in ECB mode with PKCS7 padding, for data (bytes in a std::string), with
// a 128-bit or a 256-bit key. The key text's UTF-8 bytes are zero-padded to
// 16 or 32 bytes; a longer key is refused rather than cut. Any failure (a
// refused key, wrong padding, a wrong length) gives nothing.
std::optional<std::string> zt_AES128EncryptWithKey(std::string_view data, std::string_view key);
std::optional<std::string> zt_AES128DecryptWithKey(std::string_view data, std::string_view key);
std::optional<std::string> zt_AES256EncryptWithKey(std::string_view data, std::string_view key);
std::optional<std::string> zt_AES256DecryptWithKey(std::string_view data, std::string_view key);
