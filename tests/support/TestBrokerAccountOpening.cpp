/*
 * Serves the steps of account opening: binding an e-mail, choosing a region and document type, and
 * submitting the identity documents. Each endpoint first resolves the signed-in user, then reads
 * the fixed region table or changes that user's state in the broker. Submissions are kept with the
 * code they were answered with, and later ones are compared with them to find a document already
 * in use. A separate method adds a user with a live account and an empty identity status.
 */
#include "support/TestBrokerAccountOpening.h"

#include "support/TestBroker.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerTrading.h"
#include "support/TestBrokerUsers.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kOpeningWrongCode = 630;
constexpr int64_t kOpeningExpiredCode = 632;
// Comes from checkCode() and isn't sent to the client by the e-mail endpoint, which answers 632 in
// its place.
constexpr int64_t kOpeningCodeUnchecked = 631;

struct OpeningRegion {
    const char* code;
    const char* desc;
    const char* phoneCode;
    Json pageInfo;
};

// Built once on the first call, so the reference stays valid. The page data varies in form on
// purpose of coverage: Malaysia gives the age as the text "21" and the flags as 1 and 0, and Japan
// has no "adultAge", so a client has to cope with both.
const std::vector<OpeningRegion>& openingRegions() {
    static const std::vector<OpeningRegion> regions = {
        {TestBrokerAccountOpening::kPlainRegion, "United Kingdom", "44",
         {{"adultAge", 18}, {"provideAddrProof", false}, {"provideSelfieWithID", false}}},
        {TestBrokerAccountOpening::kSelfieRegion, "Singapore", "65",
         {{"adultAge", 21}, {"provideAddrProof", false}, {"provideSelfieWithID", true}}},
        {TestBrokerAccountOpening::kAddressRegion, "Malaysia", "60",
         {{"adultAge", "21"}, {"provideAddrProof", 1}, {"provideSelfieWithID", 0}}},
        {TestBrokerAccountOpening::kAddressSelfieRegion, "United Arab Emirates", "971",
         {{"adultAge", 18}, {"provideAddrProof", true}, {"provideSelfieWithID", true}}},
        {TestBrokerAccountOpening::kNoAgeRegion, "Japan", "81",
         {{"provideAddrProof", false}, {"provideSelfieWithID", false}}},
    };
    return regions;
}

std::string openingTrimmed(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
               text.end());
    return text;
}

}  // namespace

// Forgets earlier submissions, so document numbers used before are free again, and registers the
// endpoints. The handlers refer to this object and the broker, which must both outlive them.
void TestBrokerAccountOpening::serve(TestBroker& broker) {
    submissions_.clear();
    // Answers for the signed-in user, or 402.
    const auto signedIn = [&broker](std::function<TestAnswer(const std::string& userId, const TestBrokerRequest&)> body) {
        return [&broker, body = std::move(body)](const TestBrokerRequest& request) {
            const std::string userId = broker.users().signedInUser(request);
            if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
            return body(userId, request);
        };
    };

    broker.on("PUT", "/user/info/update/email",
              signedIn([&broker](const std::string& userId, const TestBrokerRequest& request) {
                  const std::string email = openingTrimmed(request.parameter("email").value_or(""));
                  if (email.find('@') == std::string::npos) return TestBroker::envelope(400, "Please enter an e-mail address");
                  // The new code is checked against the new address, with whitespace removed, so
                  // it must have been issued for that exact spelling.
                  const int64_t problem = broker.users().checkCode(email, request.parameter("newCode").value_or(""));
                  if (problem == kOpeningCodeUnchecked) {
                      return TestBroker::envelope(kOpeningExpiredCode, "Verification code expired");
                  }
                  // Every other problem is reported as 630, whatever checkCode() returned.
                  if (problem != 0) return TestBroker::envelope(kOpeningWrongCode, "Incorrect verification code");
                  // A change of the sign-in address carries the code mailed to the address held.
                  const std::string held = broker.users().emailOf(userId);
                  const auto oldCode = request.parameter("oldCode");
                  // An "oldCode" that is present but empty is still checked; only a request
                  // without the parameter skips this.
                  if (oldCode && broker.users().checkCode(held, *oldCode) != 0) {
                      return TestBroker::envelope(kOpeningWrongCode, "Incorrect verification code");
                  }
                  // The sign-in address changes when the user had none or proved the old one.
                  // Otherwise the request still succeeds, but only the opening details below take
                  // the new address.
                  if (held.empty() || oldCode) broker.users().setEmailOf(userId, email);
                  auto& info = broker.trading().user(userId).openInfo;
                  // Sets this one key and keeps the other opening details; if they are still null,
                  // the JSON library turns them into an object here.
                  info["email"] = email;
                  return TestBroker::envelope(200, "success");
              }));
    broker.on("GET", "/user/info/identity/region/list", signedIn([](const std::string&, const TestBrokerRequest&) {
                  Json list = Json::array();
                  for (const OpeningRegion& region : openingRegions()) {
                      list.push_back({{"code", region.code}, {"desc", region.desc}, {"phoneCode", region.phoneCode}});
                  }
                  return TestBroker::envelope(200, "success", list);
              }));
    // Sends the region's page data with its types unchanged. The code must match exactly; a
    // missing or unknown region gets 400.
    broker.on("GET", "/user/info/identity/pageInfo", signedIn([](const std::string&, const TestBrokerRequest& request) {
                  const std::string code = request.parameter("region").value_or("");
                  for (const OpeningRegion& region : openingRegions()) {
                      if (code == region.code) return TestBroker::envelope(200, "success", region.pageInfo);
                  }
                  return TestBroker::envelope(400, "Unknown region");
              }));
    broker.on("GET", "/user/auth/documentType", signedIn([](const std::string&, const TestBrokerRequest&) {
                  return TestBroker::envelope(200, "success",
                                              Json::array({{{"name", "Identity card"}, {"type", "ID_CARD"}},
                                                           {{"name", "Passport"}, {"type", "PASSPORT"}},
                                                           {{"name", "Driving licence"}, {"type", "DRIVING_LICENSE"}}}));
              }));
    broker.on("PUT", "/user/info/update/identity/audit",
              signedIn([this, &broker](const std::string& userId, const TestBrokerRequest& request) {
                  const std::string number = request.parameter("documentNo").value_or("");
                  // A number is taken if it is the fixed bound one or if another user's accepted
                  // submission holds it. Refused submissions don't count, and users may send their
                  // own number again. If user A was accepted with "X1", user B gets
                  // kCodeDocumentBound for "X1" while A still gets 200.
                  const bool taken = number == kBoundDocumentNo ||
                                     std::any_of(submissions_.begin(), submissions_.end(), [&](const Submission& held) {
                                         return held.code == 200 && held.userId != userId &&
                                                held.parameters.value("documentNo", "") == number;
                                     });
                  const int64_t code = taken ? kCodeDocumentBound : 200;
                  // Recorded before the outcome is returned, so refused attempts are stored too,
                  // each with its code.
                  submissions_.push_back({userId, request.parameters, code});
                  if (taken) return TestBroker::envelope(code, "This document is already bound to another account");
                  // Reached only by accepted submissions; a refused one leaves the identity status
                  // as it was.
                  broker.trading().user(userId).kycStatus = "PENDING_REVIEW";
                  return TestBroker::envelope(200, "success");
              }));
}

// Not part of serve(), so it needs a call of its own. The user has deposited and holds a live
// account with "500", but the identity status is empty, leaving the verification still to be done.
void TestBrokerAccountOpening::scriptIdentityUser(TestBroker& broker) {
    broker.users().addUser(kIdentityUserId, "Ida Identity", kIdentityEmail, TestBrokerUsers::kSamplePassword);
    TestBrokerTrading::Account live;
    live.accountId = std::string("L-") + kIdentityUserId;
    live.accountType = "LIVE";
    live.mtId = std::string("51") + kIdentityUserId;
    live.groupId = "live-std";
    live.password = std::string("Live#") + kIdentityUserId;
    live.balance = "500";
    broker.trading().user(kIdentityUserId) = {{live}, "", "20", "", {{"email", kIdentityEmail}, {"underReview", false}}};
    broker.users().setFirstDepositDone(kIdentityUserId, true);
}
