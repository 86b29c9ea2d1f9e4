#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"

#include <cstdint>
#include <memory>

// Whether closed deals exist that the user has not looked at, and the deal
// number up to which the user has read them. Both come from the server
// whenever the current trading account changes (while signed out, or with
// no current account, both go back to nothing read and nothing unread)
// and live in memory only; the screens lower the flag or raise the id. Every
// change is posted as kClosePositionChangedNotification (no user info), also
// one that leaves a value as it was, so that observers redraw from the
// server's answer. A value the app changed while a question was on its way
// (a deal closed, the history read) is newer than that answer, which leaves
// it as it is. Main thread only.
class PXMClosePositionUnreadManager : public PXMMetaTraderACTManagerProtocol {
    struct Key {};

public:
    static constexpr const char* kClosePositionChangedNotification = "kClosePositionChangedNotification";

    // The one manager; made on first use, a delegate of the trading-account service from then on.
    static PXMClosePositionUnreadManager& sharedManager();

    explicit PXMClosePositionUnreadManager(Key) {}
    ~PXMClosePositionUnreadManager() override;
    PXMClosePositionUnreadManager(const PXMClosePositionUnreadManager&) = delete;
    PXMClosePositionUnreadManager& operator=(const PXMClosePositionUnreadManager&) = delete;

    bool haveUnread() const { return haveUnread_; }
    // A deal was closed (unread) or the deal history was looked at (read).
    void setHaveUnread(bool haveUnread);
    int64_t lastReadId() const { return lastReadId_; }
    void setLastReadId(int64_t lastReadId);

    // Loads both from the server; an answer that is not a dictionary changes nothing.
    void request();

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

private:
    void forget();
    // The answer's values, each unless the app changed it after the question
    // went out (changes counted when it was sent).
    void applyAnswer(bool haveUnread, int64_t lastReadId, uint64_t unreadChangesSent, uint64_t readIdChangesSent);

    bool haveUnread_ = false;
    int64_t lastReadId_ = 0;
    // How often the app has set each value.
    uint64_t unreadChanges_ = 0;
    uint64_t readIdChanges_ = 0;
};
