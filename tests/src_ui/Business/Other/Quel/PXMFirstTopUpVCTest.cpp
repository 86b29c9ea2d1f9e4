/*
 * Runs the whole offer screen in a navigation controller and checks how tiers, own amounts,
 * payment methods and the agreement box decide what Deposit hands on. offerScreenOffer supplies
 * tiers and methods whose limits overlap in part, so that a choice may be kept, moved or refused.
 * open puts a new screen on the stack, and the helpers choose through tile blocks, the table
 * delegate or the keypad. After a choice the selected record, the method, the highlighted tile and
 * the bar's record have to agree.
 */
#include "Business/Other/Quel/VC/FirstDeposit/PXMFirstTopUpVC.h"

#include "../../Base/PopupScreenFixture.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Common/KeyBoard/PXMNumberKeyBoard.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProtocolVW.h"
#include "Business/Other/Quel/VC/PXMTopUpVC.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpBottomVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpHeaderVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpStarterCreditVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopupCustomAmountView.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpCL.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpGirdCL.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCLNew.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Extension/NSString+Common.h"
#include "Info/BundleEx.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int64_t kOfferScreenTransitionMs = 1000;

PXMChannelDTO offerScreenMethod(const char* name, const char* minimum, const char* maximum) {
    PXMChannelDTO method;
    method.name = name;
    method.limitMinMoney = minimum;
    method.limitMaxMoney = maximum;
    return method;
}

// Tiers 100/10, 500/60 and 1000/150 with 5 % cashback; a card for 10 to 400,
// a bank for 50 to 5,000 that takes only its listed amounts (50 and 100
// dollars), and a wallet for 10 to 900 adding 2 % cashback and 1 % cash bonus.
PXMActivityTopUpInfoDTO offerScreenOffer() {
    PXMActivityTopUpInfoDTO offer;
    offer.firstDeposit = true;
    // With factor 0.05 an amount of 100 earns cashback 5; the wallet's own 2 % lifts that to 7,
    // and its 1 % adds 1 to the tier's cash reward of 10, making 11.
    offer.cashbackFactor = "0.05";
    offer.bonusTag = "+15%";
    for (const auto& [money, cash] : std::vector<std::pair<const char*, const char*>>{
             {"100", "10"}, {"500", "60"}, {"1000", "150"}}) {
        // The tier's own bonus stays unset, so the cashback seen in the bar is worked out by the
        // screen and not copied from this data.
        PXMFirstTopUpNoviceRechargeDTO tier;
        tier.money = money;
        tier.cashReward = cash;
        offer.u_depositBonus.push_back(tier);
    }
    PXMChannelDTO bank = offerScreenMethod("Bank", "50", "5000");
    PXMTopUpAmountListDTO list;
    list.amount = {"200", "400"};
    list.amountInUSD = {"50", "100"};
    list.currency = "MYR";
    list.currencySymbol = "RM";
    list.customAmountDisable = true;
    bank.amountList = list;
    PXMChannelDTO wallet = offerScreenMethod("Wallet", "10", "900");
    wallet.rewardCashback = "2";
    wallet.rewardCashbonus = "1";
    // The order fixes the indexes the cases use: 0 card, 1 bank, 2 wallet. The braces copy the
    // methods, so bank and wallet must be complete by now.
    offer.u_payMethod = {offerScreenMethod("Card", "10", "400"), bank, wallet};
    return offer;
}

class PXMFirstTopUpVCTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // User defaults outlive a test, so the key is removed here and the next test starts
        // without a value left from this one.
        core::UserDefaults::standard().removeObjectForKey(JoinUserIDAfterLastCharacter("kAcceptProtocolsKey"));
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    void open(const std::optional<PXMActivityTopUpInfoDTO>& offer) {
        screen = std::make_shared<PXMFirstTopUpVC>();
        screen->setInfoModel(offer);
        navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({screen}, false);
        window->setRootViewController(navigation);
        settle();
    }
    void settle() {
        core::RunLoop::main().drain();
        advance(kOfferScreenTransitionMs);
        window->layoutIfNeeded();
    }
    void tapTier(std::size_t index) { screen->headerView()->tileAt(index)->selectBlock(); }
    void choosePayMethod(int row) {
        // The methods sit in section 0 until the quick amounts take that place and push them to
        // section 1, so the section is worked out at the moment of the call.
        screen->didSelectRowAtIndexPath(*screen->tableView(),
                                        ui::IndexPath::indexPathForRow(row, screen->showsQuickAmounts() ? 1 : 0));
        window->layoutIfNeeded();
    }
    // Types on the box's keypad, editing it first when it is not.
    void type(const std::string& keys) {
        const auto tile = screen->customAmountView()->inputCell();
        // A running edit is not begun again, so the keys of a second call follow those of the
        // first: "12" and then "0" give 120.
        if (!tile->inputView()->isFirstResponder()) tile->beginEditing();
        const auto pad = std::dynamic_pointer_cast<PXMNumberKeyBoard>(tile->inputView()->inputView());
        for (const char key : keys) {
            // digitButtons starts at 1, so '4' is at index 3, while 0 has a button of its own. The
            // keys passed in must be digits.
            const auto& button = key == '0' ? pad->zeroButton() : pad->digitButtons().at(static_cast<std::size_t>(key - '1'));
            button->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        }
    }
    std::optional<std::size_t> selectedTier() const {
        // The count matches the three tiers of the test offer, so this is for screens opened with
        // that offer. The search stops at the first highlighted tile.
        for (std::size_t index = 0; index < 3; ++index) {
            if (screen->headerView()->tileAt(index)->selected()) return index;
        }
        return std::nullopt;
    }
    std::string shownBar() const {
        const auto& record = screen->bottomView()->model();
        return record ? record->money.value_or("?") + " " + record->bonus.value_or("?") + " " +
                            record->cashReward.value_or("?")
                      : "(none)";
    }
    std::string toast() const {
        const auto hud = ui::ProgressHUD::HUDForView(*screen->view());
        return hud ? hud->label()->text() : "";
    }

    std::shared_ptr<PXMFirstTopUpVC> screen;
    std::shared_ptr<PXMNAVC> navigation;
};

// The first tier and the first method to begin with; each choice of tier,
// own amount or method is reconciled with the method's limits, and the bar
// shows the amounts of the choice: amount, cashback, cash bonus.
TEST_F(PXMFirstTopUpVCTest, ChoicesAreReconciledWithThePayMethodsLimits) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string money;
        std::size_t method;
        std::optional<std::size_t> tier;
        std::string bar;
        std::string toast;
    };
    // 500 is above the card's 400 and the bank takes listed amounts only, so the wallet gets it,
    // with 500 x 7 % = 35 and 60 + 5 = 65. 1000 is also above the wallet's 900, so the choice
    // falls back to the card and the tier of 100. An own amount earns the cash reward of the tier
    // it has reached: 250 gets the 10 of the 100 tier and 12.5 cashback, while the bank's 50 lies
    // below the first tier and gets 0.
    const Case cases[] = {
        {"opened", [] {}, "100", 0, 0, "100 5 10", ""},
        {"a tier the current method takes", [this] { tapTier(0); }, "100", 0, 0, "100 5 10", ""},
        {"a tier only a later method takes", [this] { tapTier(1); }, "500", 2, 1, "500 35 65", ""},
        {"a tier no method takes moves to the first the method takes", [this] { tapTier(2); }, "100", 0, 0,
         "100 5 10", ""},
        {"a method taking only its listed amounts takes its first", [this] { choosePayMethod(1); }, "50", 1,
         std::nullopt, "50 2.5 0", ""},
        {"no tier for a method taking only its listed amounts",
         [this] {
             choosePayMethod(1);
             tapTier(0);
         },
         "50", 1, std::nullopt, "50 2.5 0", BundleEx::localized("First_Deposit_Disable_Tip")},
        {"its second listed amount",
         [this] {
             // The second tile is 400 MYR, that is 100 dollars: enough for the first tier's reward
             // of 10, yet no tier tile lights up, because the amount was chosen from the bank's
             // list.
             choosePayMethod(1);
             screen->depositCell()->tileAt(1)->tapAction();
         },
         "100", 1, std::nullopt, "100 5 10", ""},
        {"an own amount within the limits", [this] { type("250"); }, "250", 0, std::nullopt, "250 12.5 10", ""},
        {"a refused own amount taken again by another method",
         [this] {
             type("450");
             // 450 is above the card's 400 and is kept as the error amount. The wallet takes up to
             // 900, so choosing it brings the amount back: 450 x 7 % = 31.5, and 10 + 4.5 = 14.5.
             EXPECT_EQ(screen->errorAmount(), "450");
             choosePayMethod(2);
         },
         "450", 2, std::nullopt, "450 31.5 14.5", ""},
        {"a method taking the choice keeps it with its rewards", [this] { choosePayMethod(2); }, "100", 2, 0,
         "100 7 11", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        open(offerScreenOffer());
        test.act();
        ASSERT_TRUE(screen->selectModel().has_value());
        EXPECT_EQ(screen->selectModel()->money, test.money);
        EXPECT_EQ(screen->selectPayMethodIndex(), test.method);
        EXPECT_TRUE(screen->infoModel()->u_payMethod[test.method].isSelected);
        EXPECT_EQ(selectedTier(), test.tier);
        EXPECT_EQ(shownBar(), test.bar);
        EXPECT_EQ(toast(), test.toast);
        EXPECT_TRUE(screen->bottomView()->depositB()->isEnabled());
        // The bank, index 1, is the one method with an amount list, and that list takes up a
        // section of its own.
        EXPECT_EQ(screen->tableView()->numberOfSections(), test.method == 1 ? 2 : 1);
    }
}

// Deposit ends a running edit first and hands the amount screen the bar's
// record, the method and the offer's tag, as an offer's deposit.
TEST_F(PXMFirstTopUpVCTest, DepositHandsOnTheAmountTheBarShows) {
    open(offerScreenOffer());
    type("12");
    type("0");
    // The edit must still be running when Deposit is pressed, or the test would not show that
    // Deposit ends it.
    ASSERT_TRUE(screen->customAmountView()->inputCell()->inputView()->isFirstResponder());
    screen->bottomView()->depositB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    settle();
    const auto amountScreen = std::dynamic_pointer_cast<PXMTopUpVC>(navigation->topViewController());
    ASSERT_NE(amountScreen, nullptr);
    EXPECT_TRUE(amountScreen->isActivityDeposit());
    ASSERT_TRUE(amountScreen->model().has_value());
    // 120 lies within the card's 10 to 400; 5 % of it is 6, and the cash reward is the 10 of the
    // 100 tier.
    EXPECT_EQ(amountScreen->model()->money, "120");
    EXPECT_EQ(amountScreen->model()->bonus, "6");
    EXPECT_EQ(amountScreen->model()->cashReward, "10");
    EXPECT_EQ(amountScreen->channelModel()->name, "Card");
    EXPECT_FALSE(screen->customAmountView()->inputCell()->inputView()->isFirstResponder());
    EXPECT_EQ(screen->customAmountView()->inputCell()->amountL()->text(),
              "$120.00\n" + PXMFirstTopupCustomAmountView::bonusPreview("10", "6"))
        << "the box keeps the preview under the amount it accepted";
}

// The agreement box starts ticked; unticked, or cancelled in the agreements,
// it disables Deposit; accepting ticks it and comes back.
TEST_F(PXMFirstTopUpVCTest, TheAgreementBoxGatesDeposit) {
    open(offerScreenOffer());
    ASSERT_TRUE(screen->privacyChecked());
    screen->privacyButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(screen->bottomView()->depositB()->isEnabled());
    EXPECT_NE(screen->privacyLabel()->attributedText().string().find("Client Agreements"), std::string::npos);
    EXPECT_EQ(screen->privacyLabel()->attributedText().string().find("{{"), std::string::npos);

    // The press above has left the box unticked, so accepting has to tick it; cancelling then
    // starts from a ticked box and has to untick it. In the other order the cancel pass would
    // start unticked and show no change.
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        screen->openAgreements();
        settle();
        const auto page = navigation->topViewController();
        ASSERT_NE(page, screen);
        const auto agreements = std::dynamic_pointer_cast<PXMOpenACTFlowProtocolVW>(page->view());
        ASSERT_NE(agreements, nullptr);
        (accept ? agreements->acceptButton() : agreements->cancelButton())
            ->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        settle();
        EXPECT_EQ(navigation->topViewController(), screen);
        EXPECT_EQ(screen->privacyChecked(), accept);
        EXPECT_EQ(screen->bottomView()->depositB()->isEnabled(), accept);
    }
}

// Without an offer nothing can be chosen: no tiers, no methods, the
// limited-time tip under the empty method list and no Deposit.
TEST_F(PXMFirstTopUpVCTest, WithoutAnOfferNothingCanBeChosen) {
    open(std::nullopt);
    EXPECT_EQ(screen->headerView()->tileAt(0), nullptr);
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 0);
    // A missing height counts as 0 and fails; more than 20 leaves room for the tip.
    EXPECT_GT(screen->heightForFooterInSection(*screen->tableView(), 0).value_or(0), 20);
    // A newly created bar has its button enabled, so the screen itself has to turn it off here.
    EXPECT_FALSE(screen->bottomView()->depositB()->isEnabled());
    EXPECT_EQ(screen->bottomView()->amountL()->text(), "$0");
    EXPECT_EQ(toast(), "");
}

}  // namespace
