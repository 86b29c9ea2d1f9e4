#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// How base64 text is broken into lines: not at all, or into lines of 64 or 76
// characters separated by "\r\n", with no break after the last line.
enum class Base64Lines { Unbroken, Wrap64, Wrap76 };

// Which characters outside the alphabet a base64 decoder lets pass: none, line
// breaks ("\r", "\n"), or any (skipped, as the platform's "ignore unknown
// characters" option does).
enum class Base64Skipping { Nothing, LineBreaks, UnknownCharacters };

// Ciphers, digests and base64 over OpenSSL's libcrypto. Byte strings travel in
// std::string. Everything here is stateless and safe on any thread.
class Crypto {
public:
    static constexpr std::size_t kTripleDesKeyLength = 24;
    static constexpr std::size_t kTripleDesBlockLength = 8;

    // Three-key triple DES in ECB mode without padding: the input must already
    // be whole 8-byte blocks and the key 24 bytes. A wrong length of either,
    // or a cipher failure, gives nullopt; nothing partial is returned.
    static std::optional<std::string> tripleDesEncrypt(std::string_view data, std::string_view key);
    static std::optional<std::string> tripleDesDecrypt(std::string_view data, std::string_view key);

    // Raw digests (16 and 20 bytes) and their lower-case hexadecimal text.
    static std::string md5(std::string_view data);
    static std::string md5Hex(std::string_view data);
    static std::string sha1(std::string_view data);
    static std::string sha1Hex(std::string_view data);
    // The raw 32-byte SHA-256 digest.
    static std::string sha256(std::string_view data);
    // count bytes from the system's cryptographic random source; empty when
    // the source fails (a caller that needs secrets then has none to use).
    static std::string randomBytes(std::size_t count);

    static std::string hex(std::string_view bytes);

    // Standard alphabet with "=" fill.
    static std::string base64Encode(std::string_view data, Base64Lines lines = Base64Lines::Unbroken);
    // nullopt for text that is not base64: a character that may not pass, a
    // length that is not whole groups of four, or "=" anywhere but at the end.
    static std::optional<std::string> base64Decode(std::string_view text,
                                                   Base64Skipping skipping = Base64Skipping::LineBreaks);
    // The URL- and file-safe alphabet ("-" and "_" for "+" and "/") without fill.
    static std::string base64UrlEncode(std::string_view data);
};

}  // namespace core
