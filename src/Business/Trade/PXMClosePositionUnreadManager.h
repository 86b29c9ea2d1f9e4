#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Trade/PXMClosedDealsReading.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <memory>

// Whether closed deals exist that the user has not looked at, and the deal
// number up to which the user has read them. Both come from the server
// whenever the current trading account changes (while signed out, or with
// no current account, both go back to nothing read and nothing unread);
// the screens lower the flag or raise the id. The server hears nothing of
// what was read, so the user's own reading of the account
// (PXMClosedDealsReading) stands beside its answer: the id is the newer of
// the two, and the flag comes back only for a deal the server closed after
// the newest one the user opened or was shown, which the newest page of
// closed deals tells. The question waits until the signed-in user's id is
// known, so that it is that user's reading that counts. Every change is
// posted as kClosePositionChangedNotification (no user info), also one that
// leaves a value as it was, so that observers redraw from the answer. A
// value the app changed while a question was on its way (a deal closed, the
// history read) is newer than that answer, which leaves it as it is. Main
// thread only.
class PXMClosePositionUnreadManager : public PXMMetaTraderACTManagerProtocol {
    struct Key {};

public:
    static constexpr const char* kClosePositionChangedNotification = "kClosePositionChangedNotification";

    // The one manager; made on first use, a delegate of the trading-account service from then on.
    static PXMClosePositionUnreadManager& sharedManager();

    explicit PXMClosePositionUnreadManager(Key);
    ~PXMClosePositionUnreadManager() override;
    PXMClosePositionUnreadManager(const PXMClosePositionUnreadManager&) = delete;
    PXMClosePositionUnreadManager& operator=(const PXMClosePositionUnreadManager&) = delete;

    bool haveUnread() const { return haveUnread_; }
    // A deal was closed (unread) or the deal history was looked at (read).
    void setHaveUnread(bool haveUnread);
    int64_t lastReadId() const { return lastReadId_; }
    // Also raises the user's own reading of the account to it.
    void setLastReadId(int64_t lastReadId);
    // The closed-deal list showed the user the deals up to this one: a mark
    // comes back only for a deal closed after it.
    void markDealsSeen(int64_t newestDealId);

    // Loads both from the server; an answer that is not a dictionary changes nothing.
    void request();

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

private:
    // Changes counted when a question went out.
    struct Sent {
        uint64_t unreadChanges = 0;
        uint64_t readIdChanges = 0;
    };

    void forget();
    // The server's answer beside the user's reading as it was when asked.
    void onAnswer(bool haveUnread, int64_t lastReadId, const PXMClosedDealsReading& reading, Sent sent);
    // Whether a deal the server closed by itself is newer than readUpTo, from the newest page.
    void checkDealsAfter(int64_t readUpTo, int64_t lastReadId, Sent sent);
    // The values, each unless the app changed it after the question went out.
    void applyAnswer(bool haveUnread, int64_t lastReadId, Sent sent);

    bool haveUnread_ = false;
    int64_t lastReadId_ = 0;
    // How often the app has set each value.
    uint64_t unreadChanges_ = 0;
    uint64_t readIdChanges_ = 0;
    // A question put off until the signed-in user's id is known.
    bool waitingForUser_ = false;
    core::NotificationCenter::Token userInfoObserver_;
};
