#pragma once

#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManagerDelegate.h"
#include "core/MulticastDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// The user's session: whether someone is signed in (a session token is
// held), the token every request carries, the signed-in user's record, and
// the unread counters the Me tab's dot shows. Sign-in changes are posted as
// kUserLoginStateChangeNotification; counter changes reach the delegates on
// the main loop. Main thread only.
class PXMUserManager {
public:
    static constexpr const char* kUserLoginStateChangeNotification = "kUserLoginStateChangeNotification";

    // The unread counters, each 0 when nothing waits.
    struct UnreadCounters {
        int64_t unReadMessageCount = 0;  // 0 or 1
        int64_t unReadNoticeCount = 0;
        int64_t unReceivedCouponsCount = 0;  // 0 or 1
        int64_t unCompletedTest = 0;
        int64_t unReadServiceCount = 0;  // the customer chat's unread messages
    };

    static PXMUserManager& sharedManager();

    PXMUserManager() = default;
    PXMUserManager(const PXMUserManager&) = delete;
    PXMUserManager& operator=(const PXMUserManager&) = delete;

    bool isLogin() const { return token_.has_value(); }
    const std::optional<std::string>& token() const { return token_; }
    // Begins a session with the token the server gave at sign-in, or replaces
    // the token of the running one; an empty token is refused. A session that
    // begins posts kUserLoginStateChangeNotification.
    bool updateToken(const std::string& token);
    // Ends the local session (no request): counters to 0, the token and the
    // user record dropped, kUserLoginStateChangeNotification posted and the
    // delegates told. Also when nobody is signed in.
    void logout();

    // The signed-in user's record; none when signed out or not yet known.
    const std::shared_ptr<const PXMUserDTO>& user() const { return user_; }
    // Replaces the current record (none removes it).
    void updateUserInfo(std::shared_ptr<const PXMUserDTO> user) { user_ = std::move(user); }

    // When signed in, asks the server for a new token ("PUT"
    // "/user/auth/token/refresh") and keeps it on success; signed out, nothing.
    static void refreshToken();

    const UnreadCounters& counters() const { return counters_; }
    int64_t unReadMessageCount() const { return counters_.unReadMessageCount; }
    int64_t unReadNoticeCount() const { return counters_.unReadNoticeCount; }
    int64_t unReceivedCouponsCount() const { return counters_.unReceivedCouponsCount; }
    int64_t unCompletedTest() const { return counters_.unCompletedTest; }
    int64_t unReadServiceCount() const { return counters_.unReadServiceCount; }
    // New counters from the server or the message centre; the delegates are told.
    void updateCounters(const UnreadCounters& counters);
    // Refreshes the counters; until the message centre's endpoints are here
    // it tells the delegates that the counters may have changed.
    void checkHasUnReadMessageAndNotice();

    // Delegates are held weakly; nothing is ignored.
    void addDelegate(const std::shared_ptr<PXMUserManagerDelegate>& delegate) { delegates_.add(delegate); }
    void removeDelegate(const PXMUserManagerDelegate* delegate) { delegates_.remove(delegate); }

private:
    void p_notifyCountersChanged();

    std::optional<std::string> token_;
    std::shared_ptr<const PXMUserDTO> user_;
    UnreadCounters counters_;
    core::MulticastDelegate<PXMUserManagerDelegate> delegates_;
};
