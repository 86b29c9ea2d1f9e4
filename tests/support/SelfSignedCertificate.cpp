/*
 * Makes a P-256 key and an X.509 certificate signed with it, and returns both as PEM text. Smart
 * pointers hold the OpenSSL objects, so when require throws, whatever was already made is freed.
 * The names, dates and public key go in before the signature because it covers them.
 */
#include "support/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

constexpr long kOneDaySeconds = 24 * 60 * 60;

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using Extension = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("cannot make the test certificate: ") + what);
}

std::string pemOf(const std::function<int(BIO*)>& write) {
    Bio bio(BIO_new(BIO_s_mem()));
    require(bio && write(bio.get()) == 1, "PEM");
    char* data = nullptr;
    // The memory belongs to the BIO and has no terminating null, so it is copied by size before
    // the BIO goes.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

void nameCertificate(X509* certificate, const std::string& ipAddress) {
    X509_NAME* name = X509_get_subject_name(certificate);
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(ipAddress.c_str()), -1, -1, 0) == 1,
            "subject");
    // The issuer is a copy of the subject, so the subject must be filled in first.
    require(X509_set_issuer_name(certificate, name) == 1, "issuer");
    X509V3_CTX context;
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const std::string altName = "IP:" + ipAddress;
    Extension extension(X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, altName.c_str()));
    // X509_add_ext adds a copy, so the smart pointer still frees its own.
    require(extension && X509_add_ext(certificate, extension.get(), -1) == 1, "subject alternative name");
}

}  // namespace

SelfSignedCertificate SelfSignedCertificate::generate(const std::string& ipAddress) {
    Key key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key");
    Certificate certificate(X509_new());
    require(certificate != nullptr, "certificate");
    // Versions count from zero: 2 means version 3, which extensions need.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Starting a day back keeps the certificate valid when clocks differ a little.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kOneDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kOneDaySeconds);
    require(X509_set_pubkey(certificate.get(), key.get()) == 1, "public key");
    nameCertificate(certificate.get(), ipAddress);
    // Success returns the signature's size, not 1.
    require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");
    return {pemOf([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); }),
            pemOf([&](BIO* bio) {
                return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}
