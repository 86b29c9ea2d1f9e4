/*
 * Turns an enciphered request body back into plain text, or into nothing as soon as one check
 * fails. The data passes through strict base64, then triple DES under a key built from the table
 * and the stamp, then the check of the fill. Each stage relies on the one before: the key builder
 * needs a full table and a stamp that is not empty, and the fill check needs at least one whole
 * block.
 */
#include "support/TestBodyDecipher.h"

#include <glib.h>
#include <openssl/evp.h>

#include <memory>

namespace {

constexpr std::size_t kKeyLength = 24;
constexpr std::size_t kBlockLength = 8;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

TestBodyDecipher::TestBodyDecipher(std::string keyTable) : keyTable_(std::move(keyTable)) {}

std::optional<std::string> TestBodyDecipher::decipher(std::string_view data, std::string_view stamp) const {
    // Both checks protect keyFor(), which indexes 24 table bytes and takes a remainder by the
    // stamp's length; an empty stamp would divide by zero.
    if (keyTable_.size() != kKeyLength || stamp.empty()) return std::nullopt;
    const auto cipherText = strictBase64Decode(data);
    if (!cipherText || cipherText->empty() || cipherText->size() % kBlockLength != 0) return std::nullopt;
    auto filled = tripleDesEcbDecrypt(*cipherText, keyFor(stamp));
    if (!filled) return std::nullopt;
    const auto fill = static_cast<unsigned char>(filled->back());
    // A text of 11 bytes carries 5 bytes of value 5 to reach 16. A text that already fills its
    // blocks carries eight bytes of value 8, so eight such bytes alone give an empty string, which
    // is a result and not a failure.
    if (fill < 1 || fill > kBlockLength) return std::nullopt;
    for (std::size_t i = filled->size() - fill; i < filled->size(); ++i) {
        if (static_cast<unsigned char>((*filled)[i]) != fill) return std::nullopt;
    }
    filled->resize(filled->size() - fill);
    return filled;
}

std::optional<std::string> TestBodyDecipher::keyTableFromHex(std::string_view hex) {
    if (hex.size() != 2 * kKeyLength) return std::nullopt;
    std::string table;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        table.push_back(static_cast<char>(high * 16 + low));
    }
    return table;
}

std::string TestBodyDecipher::keyFor(std::string_view stamp) const {
    std::string key;
    for (std::size_t i = 0; i < kKeyLength; ++i) {
        const unsigned table = static_cast<unsigned char>(keyTable_[i]);
        const unsigned stampByte = static_cast<unsigned char>(stamp[i % stamp.size()]);
        // The position picks the operation: and, or, xor, then and again. A table byte 0x0F at
        // index 0 with the stamp byte 0x61 gives 0x01. A short stamp repeats, and bytes past the
        // 24th have no effect.
        const unsigned combined = i % 3 == 0   ? (table & stampByte)
                                  : i % 3 == 1 ? (table | stampByte)
                                               : (table ^ stampByte);
        key.push_back(static_cast<char>(combined));
    }
    return key;
}

std::optional<std::string> TestBodyDecipher::strictBase64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t fill = 0;
    while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=') ++fill;
    for (std::size_t i = 0; i < text.size() - fill; ++i) {
        // GLib's decoder skips characters outside the alphabet, so they are refused beforehand. A
        // third '=' also fails here, since at most two count as fill.
        if (!isBase64Character(text[i])) return std::nullopt;
    }
    const std::string terminated(text);
    gsize length = 0;
    guchar* bytes = g_base64_decode(terminated.c_str(), &length);
    std::string decoded(reinterpret_cast<const char*>(bytes), length);
    g_free(bytes);
    // Spare bits of the last group must be zero, as an encoder writes them:
    // otherwise several texts would stand for the same bytes.
    gchar* canonical = g_base64_encode(reinterpret_cast<const guchar*>(decoded.data()), decoded.size());
    // "QQ==" and "QR==" both decode to the letter A, but only the first is what encoding gives
    // back, so the second is refused.
    const bool isCanonical = terminated == canonical;
    g_free(canonical);
    if (!isCanonical) return std::nullopt;
    return decoded;
}

std::optional<std::string> TestBodyDecipher::tripleDesEcbDecrypt(const std::string& cipherText,
                                                                 const std::string& key) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_DecryptInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, keyBytes, nullptr) != 1) return std::nullopt;
    // With padding left on, OpenSSL would remove the fill itself and decipher() would then test
    // bytes of the text.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    std::string plain(cipherText.size() + kBlockLength, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (EVP_DecryptUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(cipherText.data()),
                          static_cast<int>(cipherText.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(written + finalWritten));
    return plain;
}
