#pragma once

#include <string>

// A certificate signed by its own key, made at run time for a TLS test server.
// It names the host correctly and is valid now, so the only thing wrong with
// it is that no trusted authority signed it.
struct SelfSignedCertificate {
    std::string certificatePem;
    std::string privateKeyPem;

    static SelfSignedCertificate generate(const std::string& ipAddress = "127.0.0.1");
};
