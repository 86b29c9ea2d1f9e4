#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

class TestBroker;

// The broker's live-account opening and identity verification: binding an
// e-mail to the opening information with the last code the broker sent to
// that address (630 for another code, 632 once it has expired), the offered
// leverages, five regions for verification with their page information
// (minimum age 18 or 21, or none given; proof of address; a selfie with the
// document), the accepted document types, and the submission of documents,
// which sets the user's identity status to pending review, or is refused
// with 612 for a document number another submission already holds.
class TestBrokerAccountOpening {
public:
    static constexpr int64_t kCodeDocumentBound = 612;
    // A number the broker holds as bound already (the sample user's passport).
    static constexpr const char* kBoundDocumentNo = "AB123456";
    // Regions by their page information.
    static constexpr const char* kPlainRegion = "GB";            // 18, front and back only
    static constexpr const char* kSelfieRegion = "SG";           // 21 and a selfie
    static constexpr const char* kAddressRegion = "MY";          // 21 and a proof of address
    static constexpr const char* kAddressSelfieRegion = "AE";    // 18, proof of address and selfie
    static constexpr const char* kNoAgeRegion = "JP";            // no minimum age given
    // A user (password Vexlin2026) with a live account whose identity is
    // still to verify, a cash bonus promised for it: withdrawing leads into
    // the identity form.
    static constexpr const char* kIdentityUserId = "30002";
    static constexpr const char* kIdentityEmail = "identity@vexlin.test";

    // A submission of documents as it reached the broker.
    struct Submission {
        std::string userId;
        nlohmann::ordered_json parameters;
        int64_t code = 0;
    };

    // Forgets every submission and registers the endpoints; the broker
    // calls it at every reset.
    void serve(TestBroker& broker);
    // Adds the identity user; the broker calls it at every reset, after its own sample users.
    static void scriptIdentityUser(TestBroker& broker);

    const std::vector<Submission>& submissions() const { return submissions_; }

private:
    std::vector<Submission> submissions_;
};
