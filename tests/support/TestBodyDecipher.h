#pragma once

#include <optional>
#include <string>
#include <string_view>

// The broker server's side of the body cipher, written on its own from the
// exchange's rules (and checked against vectors made with the openssl command
// line) so that a fault in the client's enciphering cannot hide behind the
// same fault here: base64 text in, the key of the stamp rebuilt from the key
// table, three-key triple DES in ECB mode, the PKCS #7 fill checked and removed.
class TestBodyDecipher {
public:
    // keyTable: the deployment's 24 bytes.
    explicit TestBodyDecipher(std::string keyTable);

    // The plain text; nothing when the data is no strict base64, no whole
    // blocks, the stamp is empty, the key table is not 24 bytes or the fill
    // is not a valid PKCS #7 fill.
    std::optional<std::string> decipher(std::string_view data, std::string_view stamp) const;

    // 48 hexadecimal digits as 24 bytes; nothing for anything else.
    static std::optional<std::string> keyTableFromHex(std::string_view hex);

private:
    std::string keyFor(std::string_view stamp) const;
    static std::optional<std::string> strictBase64Decode(std::string_view text);
    static std::optional<std::string> tripleDesEcbDecrypt(const std::string& cipherText, const std::string& key);

    std::string keyTable_;
};
