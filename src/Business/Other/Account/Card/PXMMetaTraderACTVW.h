#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "core/NotificationCenter.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {
class NavigationController;
}
class PXMMetaTraderBaseACTCDVW;

// The header card of the Me tab: shows the card that fits the user's
// trading account (none, demo, demo expiring, live, live expiring), no card
// while the broker has not told the accounts, and builds a new one when
// that, the account status, the identity-verification status or the user's
// demo switch changes: the trading-account service's
// status callbacks bring the first two, the session's
// kUserInfoChangeNotification the user record, which often answers after
// the accounts (the open-demo button shows once the record is known). Each
// new card after the first is reported to the host, which lays it into its
// list; the container takes the card's size (the zero rectangle without one).
//
// The live cards follow the current account, whichever kind it is: a live
// account in review beside a usable demo account gives a live card (whose
// amounts read "--" until a live account is current, see
// PXMMetaTraderLiveACTCDVW) chosen by the demo account's expiry.
class PXMMetaTraderACTVW : public ui::View, public PXMMetaTraderACTManagerProtocol {
    struct Key {};

public:
    using StatusStyleChangeBlock = std::function<void(const std::shared_ptr<ui::View>& card)>;

    // Ten days: less time left counts as expiring.
    static constexpr int64_t kExpiringMs = 864'000'000;

    // The container with its first card, registered with the service; the
    // opening operations run on the navigation controller (held weakly).
    static std::shared_ptr<PXMMetaTraderACTVW> initWithNavController(
        const std::shared_ptr<ui::NavigationController>& navController);
    explicit PXMMetaTraderACTVW(Key) {}
    ~PXMMetaTraderACTVW() override;

    // Called with every card built after the first (nullptr for none).
    void setOnStatusStyleChangeBlock(StatusStyleChangeBlock block) { onStatusStyleChangeBlock_ = std::move(block); }

    int64_t style() const { return style_; }
    int64_t openInfoStyle() const { return openInfoStyle_; }
    bool demoSwitch() const { return demoSwitch_; }
    const std::shared_ptr<PXMMetaTraderBaseACTCDVW>& contentView() const { return contentView_; }

    // Rebuilds the card when the status, the identity status or the user's
    // demo switch differs from what was applied last.
    void setStyle(int64_t style, int64_t openInfoStyle);
    // Chooses, builds and swaps in the card, then tells the host.
    void setupView();

    // The opening operations on the host's navigation controller.
    void p_openDemoAccount();
    void p_checkOpenLiveAccount();

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerOpenUserInfoChanged() override;
    void onMTAccountManagerOpenAccountStatusChanged() override;

private:
    // The card for the applied status and the current account; none with a
    // live status and no current account, or an unknown status.
    std::shared_ptr<PXMMetaTraderBaseACTCDVW> chooseCard();
    std::shared_ptr<PXMMetaTraderBaseACTCDVW> noneCard();
    static bool userDemoSwitch();
    void applyServiceStatus();

    std::weak_ptr<ui::NavigationController> navController_;
    StatusStyleChangeBlock onStatusStyleChangeBlock_;
    int64_t style_ = 0;
    int64_t openInfoStyle_ = 0;
    bool demoSwitch_ = false;
    bool accountsKnown_ = false;
    std::shared_ptr<PXMMetaTraderBaseACTCDVW> contentView_;
    core::NotificationCenter::Token userInfoObserver_;
};
