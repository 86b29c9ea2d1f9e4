#pragma once

#include "ui/view/View.h"

#include <cstdint>
#include <memory>

namespace core {
class Timer;
}

// The base of the account cards at the top of the Me tab: a construction
// hook that every card overrides (calling this one first), the theme
// background, and a countdown of the 48-hour window that repeats from the
// user's registration time. Cards are made through create(), which runs the
// hook once the card is owned, so that it may hand itself out weakly.
//
// The countdown's one-second timer is made on first use and stays paused
// until startTimer(); it holds the card weakly and stops with it.
class PXMMetaTraderBaseACTCDVW : public ui::View {
protected:
    struct Key {};

public:
    // The countdown's window in seconds.
    static constexpr int64_t kCountdownWindowSeconds = 172'800;
    static constexpr int64_t kTickMs = 1'000;

    template <class Card>
    static std::shared_ptr<Card> create() {
        auto card = std::make_shared<Card>(Key{});
        // Through the base, whose hook this is; the call still reaches the card's own.
        static_cast<PXMMetaTraderBaseACTCDVW&>(*card).onInitView();
        return card;
    }

    explicit PXMMetaTraderBaseACTCDVW(Key) {}
    ~PXMMetaTraderBaseACTCDVW() override;

    // Seconds left in the current window.
    int64_t count() const { return count_; }
    void setCount(int64_t count) { count_ = count; }

    // The window's position from the registration time the registration
    // screen stored for the signed-in user (now when none is stored, 0 for a
    // text that is no number); the first tick follows at once, then one a second.
    void startTimer();
    // One second less; after 0 the next window starts at its full length.
    void handleTimer();
    // The countdown's timer, paused until startTimer().
    const std::shared_ptr<core::Timer>& timer();

protected:
    // Builds the card; the base gives it the theme background.
    virtual void onInitView();

private:
    std::shared_ptr<core::Timer> timer_;
    bool timerRunning_ = false;
    int64_t count_ = 0;
};
