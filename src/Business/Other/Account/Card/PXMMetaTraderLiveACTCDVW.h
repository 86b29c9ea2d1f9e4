#pragma once

#include "Business/Other/Account/Card/PXMMetaTraderDemoACTCDVW.h"

#include <optional>
#include <string>

class PXMTitleValueImageView;

// The Me tab's card while the user has a live account: the demo card on the
// live picture with a "LIVE" pill and, across from it, the link to the
// trading statistics, a third pair for the cash bonus shown
// only while the bonus is above 0 (compared as decimals), and a deposit and
// a withdraw button in place of the open-live button. The bonus pair, or
// its info icon, shows the bonus rules when the capital carries any.
//
// The figures are those of a live account only: while the current account
// is not live (a live account in review beside a usable demo account) the
// amounts read "--" and the bonus pair stays hidden; the figures come with
// the first capital after a live account has become current.
//
// Layout: first the demo card's two pairs; a bonus above 0 lays three
// columns of (S - 86) / 3, a bonus of 0 or below afterwards two columns of
// (S - 71) / 2; the layout changes only on those crossings.
class PXMMetaTraderLiveACTCDVW : public PXMMetaTraderDemoACTCDVW {
public:
    using PXMMetaTraderDemoACTCDVW::PXMMetaTraderDemoACTCDVW;

    const std::shared_ptr<PXMTitleValueImageView>& cashBonusView() const { return cashBonusView_; }
    const std::shared_ptr<ui::Button>& depositButton() const { return depositButton_; }
    const std::shared_ptr<ui::Button>& withdrawButton() const { return withdrawButton_; }
    // The bonus last applied, as the capital carried it; "--" at first.
    const std::optional<std::string>& cashBonus() const { return cashBonus_; }

    // Shows or hides the bonus pair and lays the columns out for it.
    void setCashBonus(const std::optional<std::string>& bonus);
    // The bonus rules over the top screen; nothing while the capital has none.
    void cashBonusAction();

    void eyeButtonTapped(ui::Button& eye) override;
    void titleViewTapped() override {}

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) override;

protected:
    void onInitView() override;

private:
    void makeCashBonusPair();
    void makeButtons();
    void layOutThreeColumns();
    void layOutTwoColumns();
    void showCashBonus();
    // Whether the service's current account is a live one.
    static bool currentIsLive();

    std::optional<std::string> cashBonus_;
    std::shared_ptr<PXMTitleValueImageView> cashBonusView_;
    std::shared_ptr<ui::Button> depositButton_;
    std::shared_ptr<ui::Button> withdrawButton_;
};
