#include "Request/DESEncryptor.h"

#include "core/Crypto.h"

std::optional<std::string> DESEncryptor::encyptPostData(std::string_view plain, std::string_view stamp,
                                                        std::string_view keyTable) {
    if (keyTable.size() != kKeyTableLength || stamp.empty()) return std::nullopt;
    const auto cipherText = core::Crypto::tripleDesEncrypt(filledToWholeBlocks(plain), keyForStamp(keyTable, stamp));
    if (!cipherText) return std::nullopt;
    return core::Crypto::base64Encode(*cipherText);
}

std::string DESEncryptor::keyForStamp(std::string_view keyTable, std::string_view stamp) {
    std::string key(kKeyTableLength, '\0');
    for (std::size_t i = 0; i < kKeyTableLength; ++i) {
        const auto table = static_cast<unsigned char>(keyTable[i]);
        const auto stampByte = static_cast<unsigned char>(stamp[i % stamp.size()]);
        unsigned char combined = 0;
        switch (i % 3) {
            case 0:
                combined = table & stampByte;
                break;
            case 1:
                combined = table | stampByte;
                break;
            default:
                combined = table ^ stampByte;
                break;
        }
        key[i] = static_cast<char>(combined);
    }
    return key;
}

std::string DESEncryptor::filledToWholeBlocks(std::string_view plain) {
    const std::size_t fill = core::Crypto::kTripleDesBlockLength - plain.size() % core::Crypto::kTripleDesBlockLength;
    std::string filled(plain);
    filled.append(fill, static_cast<char>(fill));
    return filled;
}
