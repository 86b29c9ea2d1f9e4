// The request-body cipher: its base64 text and its block fill, from both
// sides (the client's enciphering and the broker's deciphering).
#include "FuzzCheck.h"
#include "Request/DESEncryptor.h"
#include "core/Crypto.h"
#include "support/TestBodyDecipher.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const std::string kKeyTable = "0123456789abcdefghijklmn";

void checkBase64(const std::string& text) {
    // Text the decoder takes is whole groups of four that re-encode to text
    // decoding to the same bytes; encoded bytes always decode back.
    const auto strict = core::Crypto::base64Decode(text, core::Base64Skipping::Nothing);
    if (strict) {
        FUZZ_CHECK(text.size() % 4 == 0);
        const std::string encoded = core::Crypto::base64Encode(*strict);
        FUZZ_CHECK(encoded.size() == text.size());
        FUZZ_CHECK(core::Crypto::base64Decode(encoded, core::Base64Skipping::Nothing) == strict);
    }
    for (const auto lines : {core::Base64Lines::Unbroken, core::Base64Lines::Wrap64, core::Base64Lines::Wrap76}) {
        FUZZ_CHECK(core::Crypto::base64Decode(core::Crypto::base64Encode(text, lines)) == text);
    }
    (void)core::Crypto::base64Decode(text, core::Base64Skipping::LineBreaks);
    (void)core::Crypto::base64Decode(text, core::Base64Skipping::UnknownCharacters);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string stamp = provider.ConsumeRandomLengthString(16);
    const std::string text = provider.ConsumeRemainingBytesAsString();
    checkBase64(text);

    // Any body the client enciphers, the broker deciphers to the same bytes,
    // in whole blocks with a fill of one to eight bytes.
    const TestBodyDecipher broker(kKeyTable);
    const auto cipherText = DESEncryptor::encyptPostData(text, stamp, kKeyTable);
    FUZZ_CHECK(cipherText.has_value() == !stamp.empty());
    if (cipherText) {
        const auto bytes = core::Crypto::base64Decode(*cipherText, core::Base64Skipping::Nothing);
        FUZZ_CHECK(bytes && bytes->size() == (text.size() / 8 + 1) * 8);
        FUZZ_CHECK(broker.decipher(*cipherText, stamp) == text);
    }

    // Whatever text arrives as a body, the broker takes only what the client
    // could have sent: re-enciphering its plain text gives the same text back.
    if (stamp.empty()) return 0;
    if (const auto plain = broker.decipher(text, stamp)) {
        FUZZ_CHECK(DESEncryptor::encyptPostData(*plain, stamp, kKeyTable) == text);
    }
    return 0;
}
