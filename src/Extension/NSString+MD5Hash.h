#pragma once

#include <string>
#include <string_view>

// The MD5 digest of the text's UTF-8 bytes up to the first NUL, as 32
// lower-case hexadecimal digits. For checksums and cache names, not secrets.
std::string zt_md5String(std::string_view receiver);
