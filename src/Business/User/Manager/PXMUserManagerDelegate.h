#pragma once

// Told by the session whenever its unread counters may have changed.
class PXMUserManagerDelegate {
public:
    virtual ~PXMUserManagerDelegate() = default;
    virtual void userManagerOnUnReadMessageCountChanged() {}
};
