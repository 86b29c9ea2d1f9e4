#pragma once

#include <string>
#include <string_view>

namespace core {

// libcrypto takes and fills bytes as unsigned char; our texts hold them as char.
inline const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
inline unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace core
