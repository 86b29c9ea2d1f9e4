#include "Extension/NSString+MD5Hash.h"

#include "core/Crypto.h"

std::string zt_md5String(std::string_view receiver) {
    return core::Crypto::md5Hex(receiver.substr(0, receiver.find('\0')));
}
