#pragma once

#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManagerDelegate.h"
#include "Request/PXMRequestSession.h"
#include "core/MulticastDelegate.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PXMDispatchGroup;

namespace net {
class HttpTask;
}

// The user's session: whether someone is signed in (a session token is
// held), the token every request carries, the signed-in user's record, and
// the unread counters behind the Home and Me badges.
//
// The token lives in the keychain under "kUserToken", so a user stays signed
// in across launches; the record is kept in the typed cache, so it shows
// before the first refresh answers. Sign-in changes are posted as
// kUserLoginStateChangeNotification, record changes (only real ones) as
// kUserInfoChangeNotification (both without object or user info); counter
// changes reach the delegates later on the main loop. Whenever the signed-in
// user changes, the typed cache drops the previous user's slots. Main thread only.
class PXMUserManager : public PXMRequestSession {
public:
    static constexpr const char* kUserLoginStateChangeNotification = "kUserLoginStateChangeNotification";
    static constexpr const char* kUserInfoChangeNotification = "kUserInfoChangeNotification";
    // Keychain item and, from older installations, user-defaults entry of the token.
    static constexpr const char* kUserToken = "kUserToken";
    static constexpr const char* kLoginMobileKey = "kLoginMobileKey";
    static constexpr const char* kLoginEmailKey = "kLoginEmailKey";
    static constexpr const char* kSetEmailOrMobileBadgeKey = "kSetEmailOrMobileBadgeKey";

    // The unread counters, each 0 when nothing waits.
    struct UnreadCounters {
        int64_t unReadMessageCount = 0;  // 0 or 1
        int64_t unReadNoticeCount = 0;
        int64_t unReceivedCouponsCount = 0;  // 0 or 1
        int64_t unCompletedTest = 0;
        int64_t unReadServiceCount = 0;  // the customer chat's unread messages
    };
    using UserCompletion = std::function<void(std::shared_ptr<const PXMUserDTO> user, bool success)>;

    // The session, made on first use from the keychain's token (read once the
    // keychain is ready) and the cached record; it then carries every request.
    static PXMUserManager& sharedManager();

    // Resumes the stored session: the keychain's token, else a token an older
    // installation left in the user defaults (moved into the keychain once),
    // and the cached record when a token was found. Sends and posts nothing.
    PXMUserManager();
    ~PXMUserManager() override;
    PXMUserManager(const PXMUserManager&) = delete;
    PXMUserManager& operator=(const PXMUserManager&) = delete;

    bool isLogin() const { return token_.has_value(); }
    const std::optional<std::string>& token() const { return token_; }
    // Completes a sign-in or a renewal with the token the server gave: kept
    // in the keychain, kUserLoginStateChangeNotification when a session
    // begins, then a user refresh and an unread refresh. An empty token is
    // refused (false) and changes nothing.
    bool updateToken(const std::string& token);
    // Completes a sign-in the user made (password, code, outside account).
    // Over a signed-in session with another token it is a change of user:
    // the previous session ends first, exactly as logout() ends it, so that
    // every service and page hears the sign-out and then the new sign-in,
    // and nothing of the previous user stays. An empty token is refused
    // (false) and changes nothing, the session held included.
    bool signInWithToken(const std::string& token);
    // The same for a value of any kind, as an answer's data: only a text counts.
    void onUpdateToken(const nlohmann::ordered_json& value);
    // Ends the session (no request): every counter to 0 and the unread
    // requests in flight dropped, the token and the record gone (from the
    // keychain and the cache too), the previous user's cached slots dropped,
    // kUserLoginStateChangeNotification posted and the delegates told. Also
    // when nobody is signed in.
    void logout();

    // The signed-in user's record; none when signed out or not yet known.
    const std::shared_ptr<const PXMUserDTO>& user() const { return user_; }
    // Replaces the current record (none removes it) here and in the typed
    // cache, and posts kUserInfoChangeNotification when the record differs
    // from the one held (none and none, or two records of the same fields,
    // are no change). A record of another user than the cached slots belong
    // to drops those slots first.
    void updateUserInfo(std::shared_ptr<const PXMUserDTO> user);

    // When signed in, asks the server for a new token ("PUT"
    // "/user/auth/token/refresh") and takes it as a renewal; signed out, nothing.
    static void refreshToken();
    // Refreshes the record from three answers at once: the user, the
    // copy-trading state and the VIP state. A failed answer keeps what the
    // current record held (a failed user answer keeps the record itself);
    // answers that arrive after a sign-out are dropped. completion gets the
    // stored record and true, or none and false (at once when signed out).
    static void updateUserInfoOnCompletionBlock(UserCompletion completion);

    const UnreadCounters& counters() const { return counters_; }
    int64_t unReadMessageCount() const { return counters_.unReadMessageCount; }
    int64_t unReadNoticeCount() const { return counters_.unReadNoticeCount; }
    int64_t unReceivedCouponsCount() const { return counters_.unReceivedCouponsCount; }
    int64_t unCompletedTest() const { return counters_.unCompletedTest; }
    int64_t unReadServiceCount() const { return counters_.unReadServiceCount; }
    // New counters from the server or the message centre; the delegates are told.
    void updateCounters(const UnreadCounters& counters);
    // The message centre marks messages read (0); the delegates are told.
    void updateUnReadMessageCount(int64_t count);
    // Asks for the unread-message and claimable-coupon flags, one request of
    // each kind at a time (a call while one runs sends none of that kind),
    // then tells the delegates. Signed out, nothing is sent and the
    // delegates are told at once with the counters as they are.
    void checkHasUnReadMessageAndNotice();

    // The remembered sign-in phone (region-joined) and e-mail; empty when none.
    std::string loginMobile() const;
    void setLoginMobile(const std::optional<std::string>& mobile);
    std::string loginEmail() const;
    void setLoginEmail(const std::optional<std::string>& email);

    // Delegates are held weakly; nothing is ignored.
    void addDelegate(const std::shared_ptr<PXMUserManagerDelegate>& delegate) { delegates_.add(delegate); }
    void removeDelegate(const PXMUserManagerDelegate* delegate) { delegates_.remove(delegate); }

    // PXMRequestSession overrides:
    const std::optional<std::string>& requestToken() const override { return token_; }
    // A 402 to a request of an earlier session leaves the current one alone.
    // The server retires a token as it renews it, so a 402 to a request sent
    // with the token a renewal is replacing waits for the renewal: renewed,
    // the request goes again with the new token; refused, the session ends.
    // One sent with the token the last renewal replaced goes again at once.
    void requestSignInExpired(const std::optional<std::string>& sentToken, const net::HttpTask* answered,
                              ExpiredDecision decided) override;

private:
    friend class PXMUserManagerTestAccess;

    void restoreStoredSession();
    void notifyCountersChanged();
    void checkUnreadMessages(const std::shared_ptr<PXMDispatchGroup>& group);
    void checkClaimableCoupons(const std::shared_ptr<PXMDispatchGroup>& group);

    // Ends a renewal: tells the requests that waited for it whether to go
    // again, after ending the session first when signOut.
    void finishRenewal(bool sendAgain, bool signOut);

    std::optional<std::string> token_;
    // The token a renewal in flight replaces, its request, and whether a
    // request sent with that token was answered as signed out meanwhile.
    std::optional<std::string> renewing_;
    std::shared_ptr<net::HttpTask> renewalTask_;
    bool expiredWhileRenewing_ = false;
    // The answers of such requests, waiting for the renewal's.
    std::vector<ExpiredDecision> waitingForRenewal_;
    // The last renewal: the token it retired and the one it gave, while that
    // one is still the session's.
    std::optional<std::pair<std::string, std::string>> lastRenewal_;
    std::shared_ptr<const PXMUserDTO> user_;
    UnreadCounters counters_;
    std::shared_ptr<net::HttpTask> messageTask_;
    std::shared_ptr<net::HttpTask> couponTask_;
    core::MulticastDelegate<PXMUserManagerDelegate> delegates_;
};
