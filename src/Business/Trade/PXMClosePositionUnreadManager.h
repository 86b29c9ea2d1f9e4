#pragma once

// Whether closed deals exist that the user has not looked at. A change is
// posted as kClosePositionChangedNotification (no user info). Main thread only.
class PXMClosePositionUnreadManager {
public:
    static constexpr const char* kClosePositionChangedNotification = "kClosePositionChangedNotification";

    static PXMClosePositionUnreadManager& sharedManager();

    PXMClosePositionUnreadManager() = default;
    PXMClosePositionUnreadManager(const PXMClosePositionUnreadManager&) = delete;
    PXMClosePositionUnreadManager& operator=(const PXMClosePositionUnreadManager&) = delete;

    bool haveUnread() const { return haveUnread_; }
    // A deal was closed (unread) or the deal history was looked at (read);
    // a change is posted.
    void setHaveUnread(bool haveUnread);

private:
    bool haveUnread_ = false;
};
