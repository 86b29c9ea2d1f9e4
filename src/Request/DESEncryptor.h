#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The body cipher shared with the broker's server: three-key triple DES in ECB
// mode over PKCS #7-filled 8-byte blocks, with a key made afresh for every
// body from the deployment's 24-byte key table and the body's time stamp. The
// server rebuilds the key from the "stamp" it receives next to the cipher text.
// Stateless; safe on any thread.
class DESEncryptor {
public:
    static constexpr std::size_t kKeyTableLength = 24;

    // The base64 text (standard alphabet, "=" fill, no line breaks) of the
    // enciphered plain bytes. Nothing when the key table is not 24 bytes, the
    // stamp is empty or the cipher fails: a body is never sent half-enciphered.
    static std::optional<std::string> encyptPostData(std::string_view plain, std::string_view stamp,
                                                     std::string_view keyTable);

    // The one-body key: byte i combines table byte i with stamp byte i mod the
    // stamp's length, by AND, OR and XOR in turn (i mod 3 = 0, 1, 2).
    static std::string keyForStamp(std::string_view keyTable, std::string_view stamp);

private:
    // plain followed by n bytes of value n, n = 8 - (length mod 8), so 1 to 8.
    static std::string filledToWholeBlocks(std::string_view plain);
};
