/*
 * Runs triple DES, digests, random bytes and base64 through libcrypto. Both cipher directions
 * share one routine and the digests another, whose raw bytes hex() can turn into text. Encoding
 * goes out in chunks and is then cut into lines or made URL-safe; decoding filters characters,
 * checks the shape, decodes in chunks and last drops the fill bytes. Ciphers and decoding report
 * failure as nullopt, digests and random bytes as an empty string.
 */
#include "core/Crypto.h"

#include "core/Log.h"
#include "core/OpenSslBytes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace core {

namespace {

// Only decoding consults this, to judge characters; libcrypto encodes with a table of its own.
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Base64 works on whole groups; chunks of these sizes keep every call to
// libcrypto within an int while matching up group for group.
constexpr std::size_t kEncodeChunk = 3 * 16384;
constexpr std::size_t kDecodeChunk = 4 * 16384;

std::optional<std::string> tripleDes(std::string_view data, std::string_view key, bool encrypt) {
    // The lengths are checked before the empty case, so empty data with a wrong key still gives
    // nullopt. INT_MAX is the limit because EVP_CipherUpdate takes an int length.
    if (key.size() != Crypto::kTripleDesKeyLength || data.size() % Crypto::kTripleDesBlockLength != 0 ||
        data.size() > INT_MAX) {
        return std::nullopt;
    }
    if (data.empty()) return std::string();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                           &EVP_CIPHER_CTX_free);
    // EVP pads by default; left on, encrypting 16 bytes would give 24, and decrypting would look
    // for padding that is not there. ECB takes no IV, hence the second nullptr.
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, bytes(key), nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        return std::nullopt;
    }
    // EVP_CipherUpdate may need up to a block more than it was given, so the buffer has that room
    // and is cut to the written length below.
    std::string output(data.size() + Crypto::kTripleDesBlockLength, '\0');
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), bytes(output), &written, bytes(data), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), bytes(output) + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

// length comes back from the algorithm: 16 for MD5, 20 for SHA-1, 32 for SHA-256. On failure the
// empty string stays empty through hex() too.
std::string digest(std::string_view data, const EVP_MD* algorithm) {
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), value, &length, algorithm, nullptr) != 1) {
        Log::error("crypto", "digest unavailable in this libcrypto");
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(value), length);
}

std::string unbrokenBase64(std::string_view data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < data.size(); start += kEncodeChunk) {
        // Full chunks are multiples of three bytes, so only the last one can end in "="; a size
        // not divisible by three would put fill in the middle of the text.
        const std::string_view chunk = data.substr(start, kEncodeChunk);
        std::string encoded((chunk.size() + 2) / 3 * 4 + 1, '\0');  // room for the closing NUL
        const int length = EVP_EncodeBlock(bytes(encoded), bytes(chunk), static_cast<int>(chunk.size()));
        text.append(encoded, 0, static_cast<std::size_t>(length));
    }
    return text;
}

// A text of 100 characters at length 64 gives 64, a line break and 36; one of exactly 64 gets no
// break.
std::string wrapped(std::string_view text, std::size_t lineLength) {
    std::string result;
    for (std::size_t start = 0; start < text.size(); start += lineLength) {
        if (start > 0) result += "\r\n";
        result += text.substr(start, lineLength);
    }
    return result;
}

bool passes(char c, Base64Skipping skipping) {
    switch (skipping) {
        case Base64Skipping::Nothing: return false;
        case Base64Skipping::LineBreaks: return c == '\r' || c == '\n';
        case Base64Skipping::UnknownCharacters: return true;
    }
    return false;
}

// The text without the characters that may pass, or nullopt when another
// character outside the alphabet stands in it.
std::optional<std::string> base64Characters(std::string_view text, Base64Skipping skipping) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        // "=" is kept wherever it stands; wellFormedBase64 judges its place afterwards.
        if (c == '=' || kBase64Alphabet.find(c) != std::string_view::npos) {
            kept += c;
        } else if (!passes(c, skipping)) {
            return std::nullopt;
        }
    }
    return kept;
}

// Whole groups of four, with "=" only as one or two closing fill characters.
std::size_t fillCount(std::string_view text) {
    const auto firstFill = text.find('=');
    return firstFill == std::string_view::npos ? 0 : text.size() - firstFill;
}

// Fill is counted from the first "=": "AB=C" has fill 2 but a "C" within it and is refused, as is
// "A===" with fill 3.
bool wellFormedBase64(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    const std::size_t fill = fillCount(text);
    return fill <= 2 && text.find_first_not_of('=', text.size() - fill) == std::string_view::npos;
}

}  // namespace

std::optional<std::string> Crypto::tripleDesEncrypt(std::string_view data, std::string_view key) {
    return tripleDes(data, key, true);
}

std::optional<std::string> Crypto::tripleDesDecrypt(std::string_view data, std::string_view key) {
    return tripleDes(data, key, false);
}

std::string Crypto::md5(std::string_view data) { return digest(data, EVP_md5()); }

std::string Crypto::md5Hex(std::string_view data) { return hex(md5(data)); }

std::string Crypto::sha1(std::string_view data) { return digest(data, EVP_sha1()); }

std::string Crypto::sha1Hex(std::string_view data) { return hex(sha1(data)); }

std::string Crypto::sha256(std::string_view data) { return digest(data, EVP_sha256()); }

std::string Crypto::randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // The limit keeps the cast to int from going negative. The local bytes hides the helper of
    // that name, hence the written-out cast.
    if (count > INT_MAX || RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        return {};
    }
    return bytes;
}

// The byte 0xFF goes from "/w==" to "_w". base64Decode does not reverse this, as it knows neither
// "-" nor "_" and wants whole groups of four.
std::string Crypto::base64UrlEncode(std::string_view data) {
    std::string text = base64Encode(data);
    while (!text.empty() && text.back() == '=') text.pop_back();
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

std::string Crypto::hex(std::string_view data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(data.size() * 2);
    // unsigned char keeps bytes above 0x7F from becoming negative indexes; 0xAF gives "af".
    for (unsigned char byte : data) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

std::string Crypto::base64Encode(std::string_view data, Base64Lines lines) {
    const std::string text = unbrokenBase64(data);
    switch (lines) {
        case Base64Lines::Unbroken: return text;
        case Base64Lines::Wrap64: return wrapped(text, 64);
        case Base64Lines::Wrap76: return wrapped(text, 76);
    }
    return text;
}

std::optional<std::string> Crypto::base64Decode(std::string_view text, Base64Skipping skipping) {
    const auto kept = base64Characters(text, skipping);
    if (!kept || !wellFormedBase64(*kept)) return std::nullopt;
    std::string data;
    data.reserve(kept->size() / 4 * 3);
    for (std::size_t start = 0; start < kept->size(); start += kDecodeChunk) {
        const std::string_view chunk = std::string_view(*kept).substr(start, kDecodeChunk);
        std::string decoded(chunk.size() / 4 * 3, '\0');
        const int length = EVP_DecodeBlock(bytes(decoded), bytes(chunk), static_cast<int>(chunk.size()));
        if (length < 0) return std::nullopt;
        // "QQ==" arrives here as three bytes, "A" and two zeros; the fill count of 2 later cuts it
        // to the one real byte.
        data.append(decoded, 0, static_cast<std::size_t>(length));
    }
    // libcrypto decodes the fill characters as zero bytes; they carry no data.
    data.resize(data.size() - fillCount(*kept));
    return data;
}

}  // namespace core
