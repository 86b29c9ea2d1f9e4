/*
 * Encrypts and decrypts whole byte strings with DES-CBC or AES-ECB through OpenSSL's EVP
 * interface. The public methods only choose the direction; des and aes check the lengths and pick
 * the cipher, and run does the work for both. A refused length, an unavailable cipher or a failed
 * OpenSSL call gives nullopt, not partial output. The fetched DES cipher is the one state calls
 * share.
 */
#include "core/BlockCipher.h"

#include "core/Log.h"
#include "core/OpenSslBytes.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <climits>
#include <memory>

namespace core {

namespace {

// DES-CBC from a library context that has the legacy provider (for DES) and
// the default one (for everything the legacy provider leans on). Fetched
// once and kept for the life of the process.
const EVP_CIPHER* desCbc() {
    // A null result is kept as well: if a provider fails to load, that is logged once and later
    // DES calls return nullopt without another try.
    static const EVP_CIPHER* const cipher = []() -> const EVP_CIPHER* {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        if (context == nullptr || OSSL_PROVIDER_load(context, "legacy") == nullptr ||
            OSSL_PROVIDER_load(context, "default") == nullptr) {
            Log::error("crypto", "the legacy provider for DES is not available");
            return nullptr;
        }
        EVP_CIPHER* fetched = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
        if (fetched == nullptr) Log::error("crypto", "DES-CBC is not available");
        return fetched;
    }();
    return cipher;
}

std::optional<std::string> run(const EVP_CIPHER* cipher, std::string_view data, std::string_view key,
                               const unsigned char* iv, bool encrypt) {
    const auto blockLength = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
    // EVP counts bytes in int. Leaving room for one more block keeps the padded total within that
    // range too.
    if (data.size() > INT_MAX - blockLength) return std::nullopt;
    if (!encrypt && data.size() % blockLength != 0) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, bytes(key), iv, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding is on by default, so encrypting can add up to a whole block: 16 bytes under AES
    // become 32, and 5 become 16.
    std::string output(data.size() + blockLength, '\0');
    int written = 0;
    int finalWritten = 0;
    // The final step writes right behind the update's output. When decrypting it also checks the
    // padding, so damaged data or a wrong key usually fails here, though not in every case.
    if (EVP_CipherUpdate(context.get(), bytes(output), &written, bytes(data), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), bytes(output) + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

std::optional<std::string> des(std::string_view data, std::string_view key, std::string_view iv, bool encrypt) {
    // EVP takes the key and IV as bare pointers and reads as many bytes as the cipher needs, so a
    // shorter one has to be refused before run.
    if (key.size() != BlockCipher::kDesKeyLength || iv.size() != BlockCipher::kDesBlockLength) return std::nullopt;
    const EVP_CIPHER* cipher = desCbc();
    if (cipher == nullptr) return std::nullopt;
    return run(cipher, data, key, bytes(iv), encrypt);
}

std::optional<std::string> aes(std::string_view data, std::string_view key, bool encrypt) {
    const EVP_CIPHER* cipher = nullptr;
    if (key.size() == BlockCipher::kAes128KeyLength) cipher = EVP_aes_128_ecb();
    if (key.size() == BlockCipher::kAes256KeyLength) cipher = EVP_aes_256_ecb();
    if (cipher == nullptr) return std::nullopt;
    return run(cipher, data, key, nullptr, encrypt);
}

}  // namespace

std::optional<std::string> BlockCipher::desCbcEncrypt(std::string_view data, std::string_view key,
                                                      std::string_view iv) {
    return des(data, key, iv, true);
}

std::optional<std::string> BlockCipher::desCbcDecrypt(std::string_view data, std::string_view key,
                                                      std::string_view iv) {
    return des(data, key, iv, false);
}

std::optional<std::string> BlockCipher::aesEcbEncrypt(std::string_view data, std::string_view key) {
    return aes(data, key, true);
}

std::optional<std::string> BlockCipher::aesEcbDecrypt(std::string_view data, std::string_view key) {
    return aes(data, key, false);
}

}  // namespace core
