/*
 * Checks how the views of the first-deposit offer turn decimal strings into shown text, and how
 * the bottom bar places its amount and gates its button. Small helpers build a record or a method,
 * load it into a newly created view and return the text shown, so that one table of cases can
 * compare strings. The fixture fixes language and locale, on which the words and the digit
 * grouping depend.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpBottomVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpStarterCreditVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopupCustomAmountView.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMPaymentMethodCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "core/Device.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableViewCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// An absent field and a "0" are different input: the bar hides its cash line for the first and
// shows +$0 for the second, so the arguments are optionals passed on unchanged.
PXMFirstTopUpNoviceRechargeDTO textsTestRecord(std::optional<std::string> money, std::optional<std::string> bonus,
                                               std::optional<std::string> cash) {
    PXMFirstTopUpNoviceRechargeDTO record;
    record.money = std::move(money);
    record.bonus = std::move(bonus);
    record.cashReward = std::move(cash);
    return record;
}

PXMChannelDTO textsTestMethod(std::optional<std::string> cashBonus, std::optional<std::string> cashback) {
    PXMChannelDTO method;
    method.name = "USDT";
    method.limitMinMoney = "10";
    method.limitMaxMoney = "50000";
    method.rewardCashbonus = std::move(cashBonus);
    method.rewardCashback = std::move(cashback);
    return method;
}

std::string textsWord(const char* key) { return BundleEx::localized(key); }

std::string textsTileCash(std::optional<std::string> reward) {
    const auto tile = PXMFirstTopUpStarterCreditVW::create();
    tile->setModel(textsTestRecord("500", std::nullopt, std::move(reward)));
    return tile->cashL()->text();
}

// The bar's cashback and cash lines after a record, "" for a hidden line.
std::string textsBarLines(const PXMFirstTopUpNoviceRechargeDTO& record) {
    const auto bar = PXMFirstTopUpBottomVW::create();
    bar->setModel(record);
    // A hidden line gives an empty string while the separators stay, so a record of 500 that shows
    // neither line reads "$500 |  | ".
    const std::string cashback = bar->cashBackL()->isHidden() ? "" : bar->cashBackL()->text();
    const std::string cash = bar->cashL()->isHidden() ? "" : bar->cashL()->text();
    return bar->amountL()->text() + " | " + cashback + " | " + cash;
}

std::string textsPayTag(std::optional<std::string> cashBonus, std::optional<std::string> cashback) {
    const auto row = PXMBaseTVCL::create<PXMPaymentMethodCL>(ui::TableViewCellStyle::standard, "row");
    row->setModel(textsTestMethod(std::move(cashBonus), std::move(cashback)));
    return row->cashBonusL()->isHidden() ? "(hidden)" : row->cashBonusL()->text();
}

class PXMFirstTopUpTextsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        // The locale decides the grouping mark: en_US gives the comma in "$1,000" whatever region
        // the machine is set to.
        core::Device::current().setLocaleOverride("en_US");
    }
    void TearDown() override {
        core::Device::current().setLocaleOverride(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
};

// Every figure of the offer is written from its decimal text: the shortest
// form rounds to six places and drops trailing zeros, "+" comes unless the
// text is negative, and the bar's amount is grouped as the region writes it.
TEST_F(PXMFirstTopUpTextsTest, TheOfferWritesItsFiguresFromTheDecimalTexts) {
    const std::string extra = textsWord("First_Deposit_Extra");
    const std::string cashBonus = textsWord("Bonus_Cash_Bonus");
    const std::string cashback = textsWord("Bonus_CashBack");
    const std::string cashbackTitle = textsWord("Bonus_CashBack_Title");
    const std::string bonus = textsWord("Ranking_Bonus");
    // One tile with an empty record serves the two absent cases; they capture it by reference,
    // which holds because the loop below runs them while it is still in scope.
    const auto bare = PXMFirstTopUpStarterCreditVW::create();
    bare->setModel(PXMFirstTopUpNoviceRechargeDTO{});
    struct Case {
        const char* name;
        std::function<std::string()> shown;
        std::string expected;
    };
    // Zero and negative rewards are treated by place: the tile writes -5 as $-5 without a plus,
    // the box preview leaves out a 0, and the bar drops a cashback of 0 or -1 but keeps its cash
    // line for 0. The pay tag shows one reward, so a cash bonus of 5.50 wins over a cashback of 2,
    // and a bonus of 0 lets the cashback of 3 through. The bar's amount is rounded more coarsely
    // than six places: 999.9995 becomes $1,000.
    const Case cases[] = {
        {"tile cash", [] { return textsTileCash("25"); }, extra + " +$25 " + cashBonus},
        {"tile cash rounded in decimal", [] { return textsTileCash("10.5000004"); }, extra + " +$10.5 " + cashBonus},
        {"tile cash absent", [] { return textsTileCash(std::nullopt); }, extra + " +$0 " + cashBonus},
        {"tile cash negative", [] { return textsTileCash("-5"); }, extra + " $-5 " + cashBonus},
        {"tile amount absent", [&bare] { return bare->amountL()->text(); }, "$0"},
        {"tile tag absent", [&bare] { return bare->percentLabel()->text(); }, "+"},
        {"box preview", [] { return PXMFirstTopupCustomAmountView::bonusPreview("10", "5"); },
         bonus + ":+$10 " + cashbackTitle + ":+$5"},
        {"box preview without cash: leading blank", [] { return PXMFirstTopupCustomAmountView::bonusPreview("0", "5"); },
         " " + cashbackTitle + ":+$5"},
        {"box preview of nothing", [] { return PXMFirstTopupCustomAmountView::bonusPreview(std::nullopt, "0"); }, ""},
        {"pay tag: cash bonus before cashback", [] { return textsPayTag("5.50", "2"); }, "+5.5% " + cashBonus},
        {"pay tag: cashback", [] { return textsPayTag("0", "3"); }, "+3% " + cashback},
        {"pay tag: none", [] { return textsPayTag(std::nullopt, "-1"); }, "(hidden)"},
        {"pay limits unchanged", [] { return PXMPaymentMethodCL::limitText(textsTestMethod({}, {})); },
         textsWord("WithDraw_Limit") + " $10-$50000"},
        {"bar", [] { return textsBarLines(textsTestRecord("1000", "12.50", "30")); },
         "$1,000 | " + cashbackTitle + "+$12.5 | " + cashBonus + ":+$30"},
        {"bar: cash line shown for 0", [] { return textsBarLines(textsTestRecord("500", "0", "0")); },
         "$500 |  | " + cashBonus + ":+$0"},
        {"bar: cash line hidden when absent", [] { return textsBarLines(textsTestRecord("999.9995", "-1", std::nullopt)); },
         "$1,000 |  | "},
        {"bar: no amount", [] { return textsBarLines(textsTestRecord(std::nullopt, std::nullopt, std::nullopt)); },
         "$0 |  | "},
    };
    for (const Case& test : cases) EXPECT_EQ(test.shown(), test.expected) << test.name;
}

// Without a cash line the amount stands centred on the button; with one, at
// the top left, the cash line under it. No record keeps what is shown.
TEST_F(PXMFirstTopUpTextsTest, TheBarPlacesTheAmountByItsCashLine) {
    const auto bar = PXMFirstTopUpBottomVW::create();
    window->view()->addSubview(bar);
    // The height is right before the test asks for a layout pass, and is one of two constants, by
    // whether the device has a safe area.
    EXPECT_EQ(bar->frame().height(), PXMSystemProfile::hasSafeArea() ? PXMFirstTopUpBottomVW::kSafeAreaHeight
                                                                      : PXMFirstTopUpBottomVW::kBandHeight);
    EXPECT_EQ(bar->amountL()->text(), "$0");
    EXPECT_TRUE(bar->depositB()->isEnabled());
    bar->setModel(textsTestRecord("100", "5", "10"));
    window->layoutIfNeeded();
    EXPECT_NEAR(bar->amountL()->frame().y(), 10, 1e-6);
    EXPECT_NEAR(bar->cashL()->frame().y(), 37, 1e-6);
    // The same bar goes from a record with a cash line to one without, so the top-left placement
    // has to be undone and not merely left unset.
    bar->setModel(textsTestRecord("100", "5", std::nullopt));
    window->layoutIfNeeded();
    EXPECT_NEAR(bar->amountL()->frame().midY(), bar->depositB()->frame().midY(), 1e-6);
    // Clearing the record empties the model but leaves the text, so the label can show $100 while
    // model() holds nothing; the label does not tell whether a record is set.
    bar->setModel(std::nullopt);
    EXPECT_EQ(bar->amountL()->text(), "$100");
    EXPECT_FALSE(bar->model().has_value());

    int deposits = 0;
    bar->depositBlock = [&deposits] { ++deposits; };
    bar->handleDepositButtonEnabled(false);
    window->layoutIfNeeded();
    // The tap's result is ignored here, as the count is what matters; the later tap on the enabled
    // button has to land.
    driver->tap(*bar->depositB());
    EXPECT_EQ(deposits, 0) << "a disabled button deposits nothing";
    bar->handleDepositButtonEnabled(true);
    ASSERT_TRUE(driver->tap(*bar->depositB()));
    EXPECT_EQ(deposits, 1);
}

}  // namespace
