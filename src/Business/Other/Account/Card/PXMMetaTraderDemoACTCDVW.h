#pragma once

#include "Business/Other/Account/Card/PXMMetaTraderBaseACTCDVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui
class PXMLabel;
class PXMTitleValueNewView;

// The Me tab's card while the current trading account is a demo account: on
// the card picture a "DEMO" pill, the equity in large figures with an eye
// that hides every amount, and the floating profit and margin level under
// it; below the picture a button that opens a live account. The figures
// follow the trading-account service's capital live, as money texts ("--"
// for an amount that is empty or no number, "0.00%" for a margin level of 0
// or below).
//
// The eye's state is one setting for the whole installation
// (kAmountSecurityKey), shared with every card on screen through
// kAmountSecurityChangedNotification: a card masks at once when another
// hides the amounts, and a new card starts masked while the setting is on.
// The card is S wide and (S - 16) x 166 / 357 + 68 high, S the screen's
// shorter side. It joins the service's delegates and the notification
// centre while it lives.
class PXMMetaTraderDemoACTCDVW : public PXMMetaTraderBaseACTCDVW, public PXMMetaTraderACTManagerProtocol {
public:
    // The user-defaults Boolean: amounts are hidden.
    static constexpr const char* kAmountSecurityKey = "kAmountSecurityKey";
    // Posted with no sender after the eye changed the setting.
    static constexpr const char* kAmountSecurityChangedNotification = "kAmountSecurityChangedNotification";
    // What a hidden amount shows.
    static constexpr const char* kMaskedAmount = "****";

    using PXMMetaTraderBaseACTCDVW::PXMMetaTraderBaseACTCDVW;
    ~PXMMetaTraderDemoACTCDVW() override;

    const std::shared_ptr<ui::ImageView>& backgroundImageView() const { return backgroundImageView_; }
    const std::shared_ptr<PXMLabel>& titleView() const { return titleView_; }
    const std::shared_ptr<ui::ImageView>& titleImageView() const { return titleImageView_; }
    const std::shared_ptr<ui::Label>& totalEquityLabel() const { return totalEquityLabel_; }
    const std::shared_ptr<PXMTitleValueNewView>& profitView() const { return profitView_; }
    const std::shared_ptr<PXMTitleValueNewView>& levelView() const { return levelView_; }
    const std::shared_ptr<ui::Button>& eyeButton() const { return eyeButton_; }
    const std::shared_ptr<ui::Button>& openLiveButton() const { return openLiveButton_; }
    // The texts last formatted, which the eye restores.
    const std::string& profit() const { return profit_; }
    const std::string& level() const { return level_; }
    const std::string& equity() const { return equity_; }

    // Follows the stored setting when it differs from the eye.
    void handleSecurity();
    // Masks the figures while the setting is on.
    void configSecurity();
    // Shows the mask while the eye is selected, else the figures.
    virtual void eyeButtonTapped(ui::Button& eye);
    // The tap of the pill's (hidden) info icon.
    virtual void titleViewTapped() {}

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) override;
    void onMTAccountManagerCurrentAccountChanged() override {}

protected:
    void onInitView() override;
    // The picture's size: S - 16 wide, 166 / 357 of that high.
    static double pictureWidth();
    static double pictureHeight();
    // Sets the three figures from the capital (zero amounts without one).
    void formatCapital(const PXMMetaTraderCapitalDTO* capital);
    // The figures read "--" (while the current account is not of the card's kind).
    void formatNoCapital();
    // Writes the figures, or keeps the mask while the eye is selected.
    void showFigures();

private:
    void makePicture();
    void makeFigures();
    void makeOpenLiveButton();
    // The eye's own tap: flips, stores, tells every card.
    void p_onEyeTap();

    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<PXMLabel> titleView_;
    std::shared_ptr<ui::ImageView> titleImageView_;
    std::shared_ptr<ui::Label> totalEquityLabel_;
    std::shared_ptr<PXMTitleValueNewView> profitView_;
    std::shared_ptr<PXMTitleValueNewView> levelView_;
    std::shared_ptr<ui::Button> eyeButton_;
    std::shared_ptr<ui::Button> openLiveButton_;
    std::string profit_;
    std::string level_;
    std::string equity_;
    core::NotificationCenter::Token securityObserver_;
};
