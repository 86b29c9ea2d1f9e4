/*
 * Keeps a test broker's users, sign-in tokens and verification codes in memory and answers the
 * HTTP endpoints that read or change them. A sign-in or registration finds or creates a record in
 * users_ and hands out a token; later requests bring that token back, and signedInUser() turns it
 * into the user id the handlers work with. Codes go through codes_ by destination: sendCode()
 * stores one, checkCode() judges it, and registration and password reset use it up. The handlers
 * capture this object by pointer, so it must outlive their use by the broker. serve() has to run
 * first, since it fills in the sample users and the id counter.
 */
#include "support/TestBrokerUsers.h"

#include "support/TestBroker.h"

#include "core/RunLoop.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kBearer = "Bearer ";
// Registered users count up from here, directly after the sample ids 10001 and 10002. Each reset
// returns to this number, so the first user registered after it is 10003 again.
constexpr int64_t kFirstRegisteredUserId = 10003;

// Result codes for the answer envelope. kWrongCode and kExpiredCode are also what checkCode()
// returns, where 0 means the code is good, so no problem code may become 0.
constexpr int64_t kUnknownAccount = 603;
constexpr int64_t kWrongPassword = 604;
constexpr int64_t kInvalidProviderToken = 601;
constexpr int64_t kAccountTaken = 513;
constexpr int64_t kWrongCode = 630;
constexpr int64_t kExpiredCode = 631;
constexpr int64_t kCodeSentTooOften = 632;

std::string lowercase(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The answer shared by password sign-in, provider sign-in and registration: the token inside an
// object. The refresh endpoint differs and answers the bare token string.
TestAnswer signedInAs(const std::string& token) { return TestBroker::envelope(200, "success", {{"token", token}}); }

}  // namespace

// The old state goes before addSampleUsers(), which marks the sample user's first deposit;
// clearing firstDepositDone_ afterwards would lose that mark. issued_ and codesSent_ are left
// counting, so a token from before a reset is not given out again and stays unknown.
void TestBrokerUsers::serve(TestBroker& broker) {
    tokens_.clear();
    codes_.clear();
    vips_.clear();
    firstDepositDone_.clear();
    verifiedNames_.clear();
    providerAccounts_.clear();
    addSampleUsers();
    serveSignIn(broker);
    serveCodes(broker);
    serveRegistration(broker);
    serveSignedInEndpoints(broker);
}

void TestBrokerUsers::addSampleUsers() {
    users_.clear();
    // The values follow the order of User's fields: id, nickname, mobile, email, password,
    // invitation. The photo and locale start empty. A field inserted in the middle of User would
    // shift these values.
    users_[kSampleUserId] = {kSampleUserId, "Sample Trader", kSampleMobile, kSampleEmail, kSamplePassword, ""};
    users_[kOtherUserId] = {kOtherUserId, "Second Trader", "", kOtherEmail, kSamplePassword, ""};
    users_[kPhoneOnlyUserId] = {kPhoneOnlyUserId, "Phone Trader", kPhoneOnlyMobile, "", kSamplePassword, ""};
    nextUserId_ = kFirstRegisteredUserId;
    // The sample user's funding history holds his deposits and withdrawals.
    setFirstDepositDone(kSampleUserId, true);
}

void TestBrokerUsers::setFirstDepositDone(const std::string& userId, bool done) {
    if (done) {
        firstDepositDone_.insert(userId);
    } else {
        firstDepositDone_.erase(userId);
    }
}

// The e-mail must be given in lower case: userIdFor() lowers the text it looks for, not the
// address stored here. A user added this way has no phone number.
void TestBrokerUsers::addUser(const std::string& id, const std::string& nickname, const std::string& email,
                              const std::string& password) {
    // Two broker parts giving one id to different people would sign a test
    // in as someone it did not expect: that is a mistake in the broker.
    const bool added = users_.try_emplace(id, User{id, nickname, "", email, password, ""}).second;
    if (!added) throw std::logic_error("test broker user " + id + " is added twice");
}

void TestBrokerUsers::serveSignIn(TestBroker& broker) {
    broker.on("PUT", "/user/auth/login", [this](const TestBrokerRequest& request) {
        const User* user = accountOf(request);
        if (!user) return TestBroker::envelope(kUnknownAccount, "Account does not exist");
        // parameter() gives an optional, and a missing one is unequal to any string. A request
        // without a password is therefore refused even for a user whose stored password is empty.
        if (request.parameter("password") != user->password) {
            return TestBroker::envelope(kWrongPassword, "Incorrect password");
        }
        return signedInAs(issueToken(user->id));
    });
    broker.on("POST", "/user/auth/otherLoginOrRegister", [this](const TestBrokerRequest& request) {
        const std::string provider = request.parameter("authProviderType").value_or("");
        const std::string token = request.parameter("authToken").value_or("");
        const bool knownProvider = provider == "GOOGLE" || provider == "FACEBOOK" || provider == "APPLE";
        if (!knownProvider || token.empty()) return TestBroker::envelope(kInvalidProviderToken, "Invalid token");
        // operator[] makes an empty entry the first time a provider and token are seen, and the
        // reference lets the next line fill it in. "GOOGLE:abc" sent twice thus creates one user
        // and signs him in twice, with two different tokens. The provider is part of the key, so
        // "APPLE:abc" is someone else.
        std::string& userId = providerAccounts_[provider + ":" + token];
        // A provider's user starts without phone, e-mail or password, so the password sign-in
        // can't find him until one of the first two is set.
        if (userId.empty()) userId = createUser("", "").id;
        return signedInAs(issueToken(userId));
    });
    broker.on("PUT", "/user/auth/token/refresh", [this](const TestBrokerRequest& request) {
        const std::string userId = signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        // The header can be dereferenced and cut here because signedInUser() returned an id, which
        // needs a header starting with "Bearer ". The old token ends before the new one is issued,
        // so a client that goes on using it gets 402.
        revokeToken(request.recorded.header("Authorization")->substr(std::string(kBearer).size()));
        return TestBroker::envelope(200, "success", issueToken(userId));
    });
}

void TestBrokerUsers::serveCodes(TestBroker& broker) {
    broker.on("POST", "/user/vcode/send", [this](const TestBrokerRequest& request) {
        const std::string dest = request.parameter("dest").value_or("");
        // Refusing an empty destination also keeps codes_ free of an entry under "", which the
        // password reset relies on for a user without the address it asks for.
        if (dest.empty()) return TestBroker::envelope(400, "Please enter a phone number or e-mail");
        const auto held = codes_.find(dest);
        const int64_t now = core::RunLoop::main().nowMs();
        // The wait is counted per destination from the last code sent: 59,999 ms later a request
        // is refused, 60,000 ms later it gets a new code. A refused request does not restart the
        // wait.
        if (held != codes_.end() && now - held->second.sentAtMs < kResendWaitMs) {
            return TestBroker::envelope(kCodeSentTooOften, "Please wait before asking for another code");
        }
        sendCode(dest);
        return TestBroker::envelope(200, "success");
    });
    // Checking a code here does not use it up, so a client can verify it on one screen and send
    // the same code with the registration or password reset on the next.
    broker.on("PUT", "/user/vcode/verify", [this](const TestBrokerRequest& request) {
        const int64_t problem = codeProblem(request.parameter("dest").value_or(""), request);
        if (problem == kWrongCode) return TestBroker::envelope(kWrongCode, "Incorrect verification code");
        if (problem == kExpiredCode) return TestBroker::envelope(kExpiredCode, "Verification code expired");
        return TestBroker::envelope(200, "success");
    });
}

void TestBrokerUsers::serveRegistration(TestBroker& broker) {
    broker.on("POST", "/user/auth/register", [this](const TestBrokerRequest& request) {
        const std::string mobile = request.parameter("mobile").value_or("");
        // Stored in lower case because userIdFor() compares stored addresses with lowered text; an
        // address kept with capitals would not be found at sign-in.
        const std::string email = lowercase(request.parameter("email").value_or(""));
        // The phone number wins when both are given: the code must then be the one sent to the
        // phone, although the e-mail is stored with the user as well.
        const std::string dest = mobile.empty() ? email : mobile;
        if (dest.empty()) return TestBroker::envelope(400, "Please enter a phone number or e-mail");
        // Asked before the code is looked at, so a taken account answers 513 whatever code comes
        // with it.
        if (!userIdFor(dest).empty()) return TestBroker::envelope(kAccountTaken, "This account is already registered");
        const int64_t problem = codeProblem(dest, request);
        if (problem == kWrongCode) return TestBroker::envelope(kWrongCode, "Incorrect verification code");
        if (problem == kExpiredCode) return TestBroker::envelope(kExpiredCode, "Verification code expired");
        // A code registers one account. It is erased after the checks have passed, so a refused
        // attempt leaves it usable.
        codes_.erase(dest);
        // The reference stays good through the next lines because std::map does not move its
        // elements when others are added.
        User& user = createUser(mobile, email);
        user.password = request.parameter("password").value_or("");
        user.invitation = request.parameter("inviteCode").value_or("");
        return signedInAs(issueToken(user.id));
    });
    broker.on("PUT", "/user/auth/password/reset", [this](const TestBrokerRequest& request) {
        User* user = accountOf(request);
        if (!user) return TestBroker::envelope(kUnknownAccount, "Account does not exist");
        // The account is found by phone or e-mail, but "type" decides which of its addresses the
        // code must have gone to. If the user has no such address, dest is empty, no code is held
        // for it and the answer is 630.
        const std::string dest = request.parameter("type") == "PHONE" ? user->mobile : user->email;
        const int64_t problem = codeProblem(dest, request);
        if (problem == kWrongCode) return TestBroker::envelope(kWrongCode, "Incorrect verification code");
        if (problem == kExpiredCode) return TestBroker::envelope(kExpiredCode, "Verification code expired");
        codes_.erase(dest);
        // Only the password changes: tokens already issued to the user go on working.
        user->password = request.parameter("password").value_or("");
        return TestBroker::envelope(200, "success");
    });
}

void TestBrokerUsers::serveSignedInEndpoints(TestBroker& broker) {
    // Answers with data for the signed-in user, or 402 for an unknown token.
    const auto signedIn = [this](std::function<Json(const std::string& userId)> data) {
        // The returned handler owns its copy of data, since signedIn itself is a local that is
        // gone once this method returns. An empty user id never reaches data.
        return [this, data = std::move(data)](const TestBrokerRequest& request) {
            const std::string userId = signedInUser(request);
            if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
            return TestBroker::envelope(200, "success", data(userId));
        };
    };
    broker.on("GET", "/user/info", signedIn([this](const std::string& userId) {
                  const auto found = users_.find(userId);
                  // issueToken() does not check that its id has a record, so a token may name an
                  // id missing from users_. Such a user is answered with his id and empty fields
                  // instead of an error.
                  const User user = found != users_.end() ? found->second : User{userId, "", "", "", "", ""};
                  // For these two ids the fixed name and document win, so setVerifiedName() has no
                  // effect on their answer. The phone-only user is not among them and has no name
                  // until one is set.
                  const bool sample = userId == kSampleUserId || userId == kOtherUserId;
                  const auto verified = verifiedNames_.find(userId);
                  const std::string name = sample ? "Sam Sample"
                                                  : (verified != verifiedNames_.end() ? verified->second : "");
                  return Json{{"id", user.id},
                              {"nickname", nicknameOf(user.id)},
                              {"mobile", user.mobile},
                              {"email", user.email},
                              {"profilePhoto", user.profilePhoto},
                              {"regionCode", "GB"},
                              {"regionDesc", "United Kingdom"},
                              {"name", name},
                              {"documentNo", sample ? "AB123456" : ""},
                              {"documentType", sample ? "PASSPORT" : ""},
                              {"demoSwitch", true}};
              }));
    // The profile's own edits: only the fields given change; a nickname is 1 to 24 characters.
    broker.on("PUT", "/user/info/update", [this](const TestBrokerRequest& request) {
        const std::string userId = signedInUser(request);
        const auto found = users_.find(userId);
        if (userId.empty() || found == users_.end()) return TestBroker::envelope(402, "Please sign in again");
        const auto nickname = request.parameter("nickname");
        // size() counts bytes, not characters. A character takes up to four bytes in UTF-8, so 24
        // of them may need 24 * 4 = 96 bytes.
        if (nickname && (nickname->empty() || nickname->size() > 96)) {
            return TestBroker::envelope(400, "The nickname must have 1 to 24 characters");
        }
        const auto locale = request.parameter("locale");
        // Both checks come before the first assignment, so a refused request changes no field: a
        // good nickname sent with an empty locale is not saved. An empty profilePhoto is accepted
        // and clears the photo.
        if (locale && locale->empty()) return TestBroker::envelope(400, "The locale is empty");
        if (nickname) found->second.nickname = *nickname;
        if (const auto photo = request.parameter("profilePhoto")) found->second.profilePhoto = *photo;
        if (locale) found->second.locale = *locale;
        return TestBroker::envelope(200, "success");
    });
    // The signed-in user's login password: the current one must match (604
    // when it does not); the new one, 8 to 24 characters, is the one from now on.
    broker.on("PUT", "/user/auth/password/modify", [this](const TestBrokerRequest& request) {
        const std::string userId = signedInUser(request);
        const auto found = users_.find(userId);
        if (userId.empty() || found == users_.end()) return TestBroker::envelope(402, "Please sign in again");
        // A missing old password counts as an empty one, which matches a user who has none yet,
        // such as one created by a provider sign-in.
        if (request.parameter("oldPassword").value_or("") != found->second.password) {
            return TestBroker::envelope(kWrongPassword, "The current password is wrong");
        }
        const std::string fresh = request.parameter("newPassword").value_or("");
        if (fresh.size() < 8 || fresh.size() > 24) {
            return TestBroker::envelope(400, "The new password must have 8 to 24 characters");
        }
        found->second.password = fresh;
        return TestBroker::envelope(200, "success");
    });
    // A new phone number with the code sent to it and, while one is bound,
    // the code sent to the bound number; a number someone else holds is refused.
    broker.on("PUT", "/user/info/update/mobile", [this](const TestBrokerRequest& request) {
        const std::string userId = signedInUser(request);
        const auto found = users_.find(userId);
        if (userId.empty() || found == users_.end()) return TestBroker::envelope(402, "Please sign in again");
        const std::string mobile = request.parameter("mobile").value_or("");
        // Numbers are kept as country code, dash and number, like "44-7700900123". userIdFor()
        // compares them exactly, so every stored number needs this one form.
        if (mobile.find('-') == std::string::npos) return TestBroker::envelope(400, "Please enter a phone number");
        const std::string holder = userIdFor(mobile);
        // A user may name the number he already has; the refusal is for a number held by a
        // different id.
        if (!holder.empty() && holder != userId) return TestBroker::envelope(kAccountTaken, "This number is already bound");
        const int64_t newProblem = checkCode(mobile, request.parameter("newMobileCode").value_or(""));
        // The bound number is read before it is replaced below. A user without one, such as one
        // registered by e-mail, has nothing to prove and passes with 0.
        const int64_t oldProblem = found->second.mobile.empty()
                                       ? 0
                                       : checkCode(found->second.mobile, request.parameter("oldMobileCode").value_or(""));
        // The new number's problem is reported first: a wrong new code with an expired old one
        // answers 630, not 631. Two zeros fall through to the change.
        for (const int64_t problem : {newProblem, oldProblem}) {
            if (problem == kWrongCode) return TestBroker::envelope(kWrongCode, "Incorrect verification code");
            if (problem == kExpiredCode) return TestBroker::envelope(kExpiredCode, "Verification code expired");
        }
        codes_.erase(mobile);
        found->second.mobile = mobile;
        return TestBroker::envelope(200, "success");
    });
    broker.on("GET", "/user/vip", signedIn([this](const std::string& userId) { return vipOf(userId); }));
    // Auto-follow is the user's switch "AUTO_FOLLOW_ORDER", as the switch endpoints keep it.
    broker.on("GET", "/follow/master/mine", signedIn([&broker](const std::string& userId) {
                  return Json{{"master", userId == kSampleUserId}, {"autoFollowFlag", broker.switchEnabled("AUTO_FOLLOW_ORDER")}};
              }));
    broker.on("GET", "/redpackage/canReceive",
              signedIn([](const std::string& userId) { return Json{{"canReceive", userId == kSampleUserId}}; }));
    // Offered before registration too, so no sign-in is asked. A signed-in
    // user has opened a live position once a live account holds or held one.
    broker.on("GET", "/activity/welcome/bonusInfo", [this, &broker](const TestBrokerRequest& request) {
        bool liveOpenPosition = false;
        // Empty for a visitor without a valid token, who gets the same offer with liveOpenPosition
        // false instead of a 402.
        const std::string userId = signedInUser(request);
        if (!userId.empty()) {
            for (const auto& account : broker.trading().user(userId).accounts) {
                const bool traded = !account.positions.empty() || !account.deals.empty();
                // Closed trades count through the deals, so the answer stays true after the last
                // position is closed. A demo account with deals leaves it false.
                liveOpenPosition = liveOpenPosition || (account.accountType == "LIVE" && traded);
            }
        }
        return TestBroker::envelope(200, "success",
                                    {{"totalWelcomeBonus", "1000"},
                                     {"openAccountCashBonus", "10.00"},
                                     {"openAccountCashBack", "5.50"},
                                     {"kycCashBonus", "10.00"},
                                     {"firstDepositMaxCashBonus", "20.00"},
                                     {"limitedTimeDepositMaxCashBonus", "100.00"},
                                     {"limitedTimeDepositLeftCashBonus", "35.25"},
                                     {"lossMoneyCashBonus", "5.00"},
                                     {"demoBonus", "10000.00"},
                                     {"openLiveAccount", false},
                                     {"kyc", false},
                                     {"finishFirstDeposit", hasFirstDepositDone(userId)},
                                     {"liveOpenPosition", liveOpenPosition}});
    });
}

// A phone number in the request decides alone: if nobody has it, the e-mail is not tried.
// users_[id] creates nothing here, because userIdFor() returns ids found in users_. The pointer
// holds until that user is removed or the users are reset.
TestBrokerUsers::User* TestBrokerUsers::accountOf(const TestBrokerRequest& request) {
    const std::string mobile = request.parameter("mobile").value_or("");
    const std::string id = userIdFor(mobile.empty() ? request.parameter("email").value_or("") : mobile);
    return id.empty() ? nullptr : &users_[id];
}

// A request without a code is checked as the empty string, which matches none of the six-digit
// codes and so gives 630.
int64_t TestBrokerUsers::codeProblem(const std::string& dest, const TestBrokerRequest& request) const {
    return checkCode(dest, request.parameter("verificationCode").value_or(""));
}

std::string TestBrokerUsers::localeOf(const std::string& userId) const {
    const auto found = users_.find(userId);
    return found == users_.end() ? std::string() : found->second.locale;
}

std::string TestBrokerUsers::passwordOf(const std::string& userId) const {
    const auto found = users_.find(userId);
    return found == users_.end() ? std::string() : found->second.password;
}

std::string TestBrokerUsers::emailOf(const std::string& userId) const {
    const auto found = users_.find(userId);
    return found == users_.end() ? std::string() : found->second.email;
}

Json TestBrokerUsers::vipOf(const std::string& userId) const {
    // The sample user's state is fixed and comes before the lookup, so setVip() does not change
    // it. Its end time does not move with the clock.
    if (userId == kSampleUserId) return Json{{"vip", true}, {"trial", true}, {"trialEndTime", 1893456000000}};
    const auto found = vips_.find(userId);
    const Vip vip = found == vips_.end() ? Vip{} : found->second;
    // The end is worked out anew at each request from the wall clock, so the time left stays
    // trialLeftMs however long a test runs. Without a trial the field is answered as null.
    const int64_t end = core::RunLoop::main().clock().wallMs() + vip.trialLeftMs;
    return Json{{"vip", vip.vip}, {"trial", vip.trial}, {"trialEndTime", vip.trial ? Json(end) : Json()}};
}

// The address is stored as given, so it must already be in lower case for userIdFor() to find it.
// An unknown id is ignored.
void TestBrokerUsers::setEmailOf(const std::string& userId, const std::string& email) {
    const auto found = users_.find(userId);
    if (found != users_.end()) found->second.email = email;
}

void TestBrokerUsers::setMobileOf(const std::string& userId, const std::string& mobile) {
    const auto found = users_.find(userId);
    if (found != users_.end()) found->second.mobile = mobile;
}

std::string TestBrokerUsers::mobileOf(const std::string& userId) const {
    const auto found = users_.find(userId);
    return found == users_.end() ? std::string() : found->second.mobile;
}

void TestBrokerUsers::removeUser(const std::string& userId) {
    users_.erase(userId);
    // Without this, his tokens would still resolve to the removed id and the endpoints would go on
    // answering him.
    std::erase_if(tokens_, [&userId](const auto& token) { return token.second == userId; });
}

std::string TestBrokerUsers::nicknameOf(const std::string& userId) const {
    const auto found = users_.find(userId);
    if (found == users_.end()) return std::string();
    // Users created by registration or a provider have no nickname, so user 10003 shows as "Trader
    // 10003".
    return found->second.nickname.empty() ? "Trader " + userId : found->second.nickname;
}

int64_t TestBrokerUsers::checkCode(const std::string& dest, const std::string& code) const {
    const auto held = codes_.find(dest);
    // A wrong code is reported before age is considered, so a wrong and old one gives 630. Since
    // codes_ keeps one code per destination, an earlier code gives 630 too once a newer one has
    // replaced it.
    if (held == codes_.end() || code != held->second.code) return kWrongCode;
    // The limit itself counts as expired: at 599,999 ms the code is good, at 600,000 ms it gives
    // 631.
    const bool expired = core::RunLoop::main().nowMs() - held->second.sentAtMs >= kCodeLifetimeMs;
    return expired ? kExpiredCode : 0;
}

std::string TestBrokerUsers::sendCode(const std::string& dest) {
    // Six digits that differ from one code to the next; a test reads them with sentCode().
    const int64_t number = 100000 + (++codesSent_ * 483'611) % 900000;
    const std::string code = std::to_string(number);
    codes_[dest] = {code, core::RunLoop::main().nowMs()};
    // Told after the code is stored, so an observer that calls sentCode() gets this code.
    if (codeObserver_) codeObserver_(dest, code);
    return code;
}

TestBrokerUsers::User& TestBrokerUsers::createUser(const std::string& mobile, const std::string& email) {
    const std::string id = std::to_string(nextUserId_++);
    User& user = users_[id];
    user.id = id;
    user.mobile = mobile;
    user.email = email;
    return user;
}

std::string TestBrokerUsers::issueToken(const std::string& userId) {
    // The counter makes each token new, so one user can hold several sessions, such as
    // "tok-10001-1" and "tok-10001-2", and ending one leaves the other.
    const std::string token = "tok-" + userId + "-" + std::to_string(++issued_);
    tokens_[token] = userId;
    return token;
}

void TestBrokerUsers::revokeToken(const std::string& token) { tokens_.erase(token); }

std::string TestBrokerUsers::signedInUser(const TestBrokerRequest& request) const {
    const auto header = request.recorded.header("Authorization");
    // The prefix must match exactly, capital and space included. What follows its seven characters
    // is looked up whole, so "Bearer tok-10001-1" is found under "tok-10001-1".
    if (!header || !header->starts_with(kBearer)) return {};
    const auto found = tokens_.find(header->substr(std::string(kBearer).size()));
    return found == tokens_.end() ? std::string() : found->second;
}

// Age is not considered: an expired code is still returned. After a registration or reset has used
// the code, there is none.
std::optional<std::string> TestBrokerUsers::sentCode(const std::string& dest) const {
    const auto held = codes_.find(dest);
    if (held == codes_.end()) return std::nullopt;
    return held->second.code;
}

void TestBrokerUsers::expireCodes() {
    // Moving the send time back by the whole lifetime makes even a code sent this instant old
    // enough for 631. It also passes the resend wait, so a new code can be asked for at once, and
    // that one is fresh.
    for (auto& [dest, sent] : codes_) sent.sentAtMs -= kCodeLifetimeMs;
}

std::string TestBrokerUsers::userIdFor(const std::string& mobileOrEmail) const {
    // Users without a phone number store an empty one, so an empty search would otherwise match
    // the first of them.
    if (mobileOrEmail.empty()) return {};
    const std::string wanted = lowercase(mobileOrEmail);
    for (const auto& [id, user] : users_) {
        if (user.mobile == mobileOrEmail || (!user.email.empty() && user.email == wanted)) return id;
    }
    return {};
}

std::string TestBrokerUsers::registeredInvitation(const std::string& userId) const {
    const auto found = users_.find(userId);
    return found == users_.end() ? std::string() : found->second.invitation;
}
