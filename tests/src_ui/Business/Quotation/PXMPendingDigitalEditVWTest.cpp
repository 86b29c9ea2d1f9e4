/*
 * Tests the price field of a pending order: the two limits it derives from the market price, its
 * plus and minus buttons, its legality check and its key filter. Each test starts from a market
 * price of 1.2345, a tick of 0.0001 and a distance of 0.0050 at 4 decimals, then drives the field
 * by simulated taps, inserted keys or direct calls. What the field reports to its owner collects
 * in told_, to be compared with the text it shows.
 */
#include "../../KeyWindowTest.h"
#include "HeldPress.h"

#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMPendingDigitalEditVW.h"
#include "Info/BundleEx.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PXMPendingDigitalEditVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        input_ = PXMPendingDigitalEditVW::create({0, 200, 375, 50});
        window->view()->addSubview(input_);
        input_->setValueChangeBlock([this](const std::string& value) { told_.push_back(value); });
        // 1.2345 less and plus 0.0050 gives the limits 1.2295 and 1.2395; prices strictly between
        // them are not allowed.
        input_->updateLatest("1.2345", "0.0001", "0.0050", 4);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        // The language setting outlives the fixture, so it is cleared here or later tests would
        // inherit English.
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    const std::string& text() const { return input_->textField()->text(); }

    std::shared_ptr<PXMPendingDigitalEditVW> input_;
    std::vector<std::string> told_;
};

TEST_F(PXMPendingDigitalEditVWTest, TheLimitsFollowTheMarketPriceAndShowUnderTheTitle) {
    EXPECT_EQ(input_->minValue(), "1.2295");
    EXPECT_EQ(input_->maxValue(), "1.2395");
    EXPECT_EQ(input_->infoLabel()->text(),
              BundleEx::localized("Common_Price") + "(<=1.2295 " + BundleEx::localized("or") + " >=1.2395)");
    // At the symbol's digits, whatever zeros the difference ends in.
    input_->setLatestPrice("1.3000");
    EXPECT_EQ(input_->minValue(), "1.2950");
    EXPECT_EQ(input_->maxValue(), "1.3050");
    input_->setLatestPrice("");
    EXPECT_EQ(input_->infoLabel()->text(),
              BundleEx::localized("Common_Price") + "(<=1.2950 " + BundleEx::localized("or") + " >=1.3050)")
        << "without a market price the text stays";
    // 1.3 lies inside the shown band of 1.2950 to 1.3050 and still passes: without a market price
    // the range check does not refuse it.
    EXPECT_TRUE(input_->checkIsInLegalRange("1.3"));
}

TEST_F(PXMPendingDigitalEditVWTest, StepsJumpOutOfTheBandAndMoveByTheTickOutsideIt) {
    struct Case {
        const char* text;
        bool plus;
        const char* after;
    };
    // From inside the band a step lands on the limit in its direction, so 1.2394 minus gives
    // 1.2295 and not 1.2393. An empty text steps the same way. From a limit outwards, or beyond
    // it, a step is one tick.
    const Case cases[] = {
        {"", true, "1.2395"},        {"", false, "1.2295"},      {"1.2345", true, "1.2395"},
        {"1.2345", false, "1.2295"}, {"1.2395", false, "1.2394"}, {"1.2394", false, "1.2295"},
        {"1.2395", true, "1.2396"},  {"1.2295", false, "1.2294"}, {"1.2", true, "1.2001"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.text) + (test.plus ? " +" : " -"));
        input_->textField()->setText(test.text);
        // Cleared after setText, so that told_ holds just what the tap reports, which must be a
        // single value.
        told_.clear();
        driver->tap(test.plus ? *input_->addButton() : *input_->minusButton());
        EXPECT_EQ(text(), test.after);
        EXPECT_EQ(told_, std::vector<std::string>{test.after});
    }
}

TEST_F(PXMPendingDigitalEditVWTest, APriceIsLegalOnTheGridAtOrBeyondALimit) {
    struct Case {
        const char* text;
        bool legal;
    };
    // 1.24005 lies beyond the upper limit but between two ticks of 0.0001, so it is not legal.
    for (const Case& test : {Case{"1.2295", true}, Case{"1.2395", true}, Case{"1.2300", false}, Case{"1.2", true},
                             Case{"1.24005", false}, Case{"", false}}) {
        SCOPED_TRACE(test.text);
        input_->textField()->setText(test.text);
        EXPECT_EQ(input_->isLegalValue(), test.legal);
    }
}

TEST_F(PXMPendingDigitalEditVWTest, TypedPricesPassTheKeyCheckAndReachTheOwnerAsTyped) {
    ASSERT_TRUE(input_->textField()->becomeFirstResponder());
    // The 7 would be a fifth decimal and is refused, while the typed zeros stay in the text.
    for (const char* key : {"1", ".", "2", "3", "0", "0", "7"}) input_->textField()->insertText(key);
    EXPECT_EQ(text(), "1.2300");
    EXPECT_EQ(told_.back(), "1.2300");
    // With no decimals allowed the point itself is refused.
    input_->setDecimalPlaces(0);
    input_->textField()->setText("12");
    input_->textField()->insertText(".");
    EXPECT_EQ(text(), "12");
}

TEST_F(PXMPendingDigitalEditVWTest, ACancelledHoldStopsStepping) {
    input_->textField()->setText("1.2400");
    const ui::Point at = centerInWindow(*input_->addButton());
    window->touchDispatcher().dispatch({{3, ui::TouchPhase::began, at}});
    advance(500);
    advance(200);
    EXPECT_EQ(text(), "1.2403") << "one step at once and one every 100 ms";
    window->touchDispatcher().dispatch({{3, ui::TouchPhase::cancelled, at}});
    // A further second without a step shows that the repeat has ended; otherwise the price would
    // go on changing with no finger down.
    advance(1000);
    EXPECT_EQ(text(), "1.2403");
}

}  // namespace
