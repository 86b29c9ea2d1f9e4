/*
 * Drives the lots input: plus and minus buttons, a text field and a row of quick value buttons.
 * Each test changes the settings it needs, acts through taps or keys, and compares the field with
 * told_, the values passed to the owner. Setting a default or the quick options is the owner's own
 * doing and is not reported back, while taps and typing are. Steps respect the bounds, but typed
 * text is passed on as it stands.
 */
#include "../../KeyWindowTest.h"

#include "Business/Quotation/VW/detail/input/PXMLotsEditVW.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PXMLotsEditVWTest : public KeyWindowTest {
protected:
    // No bounds, step or places are set here, so the tests start from the values the input is
    // created with.
    void SetUp() override {
        KeyWindowTest::SetUp();
        input_ = PXMLotsEditVW::create({20, 200, 300, 70});
        window->view()->addSubview(input_);
        window->layoutIfNeeded();
        input_->setValueChangeBlock([this](const std::string& value) { told_.push_back(value); });
    }
    const std::string& text() const { return input_->textField()->text(); }

    std::shared_ptr<PXMLotsEditVW> input_;
    std::vector<std::string> told_;
};

TEST_F(PXMLotsEditVWTest, StartsWithAWellFormedMinimumAndItsOwnStep) {
    EXPECT_EQ(input_->minValue(), "0.01");
    EXPECT_EQ(input_->maxValue(), "10");
    EXPECT_EQ(input_->step(), "0.1");
    EXPECT_EQ(input_->decimalPlaces(), 2);
    // From 0.11 one step down would reach 0.01: the minimum itself, so taken.
    input_->setDefaultValue("0.11");
    driver->tap(*input_->minusButton());
    EXPECT_EQ(text(), "0.01");
    // Below it a step is refused, where a minimum read as 0 would allow 0.00.
    input_->setDefaultValue("0.1");
    told_.clear();
    driver->tap(*input_->minusButton());
    EXPECT_EQ(text(), "0.1");
    EXPECT_TRUE(told_.empty());
}

TEST_F(PXMLotsEditVWTest, StepsOnePressAtATimeWithinTheBounds) {
    struct Case {
        const char* name;
        const char* text;
        const char* step;
        int64_t places;
        const char* min;
        bool plus;
        const char* after;
        bool told;
    };
    // The bound is checked on the result of the step: 9.95 + 0.1 = 10.05 is over the maximum and
    // refused, while 9.9 + 0.1 lands on 10 and is taken. In the rounding case 1 + 0.005 = 1.005
    // lies halfway between 1.00 and 1.01 and goes up. With 0 places nothing is rounded, so 1.25 +
    // 0.5 stays 1.75.
    const Case cases[] = {
        {"above the maximum is ignored", "9.95", "0.1", 2, "0.01", true, "9.95", false},
        {"to the maximum is taken", "9.9", "0.1", 2, "0.01", true, "10.00", true},
        {"empty counts as 0", "", "0.1", 2, "0.01", true, "0.10", true},
        {"minus lowers by one step", "1.5", "0.1", 2, "0.01", false, "1.40", true},
        {"rounded half away from zero to the places", "1", "0.005", 2, "0.01", true, "1.01", true},
        {"no places: the plain sum", "1.25", "0.5", 0, "0", true, "1.75", true},
        {"below the minimum is ignored", "0.05", "0.1", 2, "0.01", false, "0.05", false},
        {"a text that is no number moves nowhere", "1.2.3", "0.1", 2, "0.01", true, "1.2.3", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The same input serves all the cases, so each one sets its step, places and minimum anew.
        // The maximum is not touched and stays at the 10 it was created with.
        input_->setStep(each.step);
        input_->setDecimalPlaces(each.places);
        input_->setMinValue(each.min);
        input_->setDefaultValue(each.text);
        told_.clear();
        driver->tap(each.plus ? *input_->addButton() : *input_->minusButton());
        EXPECT_EQ(text(), each.after);
        EXPECT_EQ(told_, each.told ? std::vector<std::string>{each.after} : std::vector<std::string>{});
    }
}

TEST_F(PXMLotsEditVWTest, QuickValuesFillTheFieldAndBlankButtonsAreInert) {
    input_->setOptionsArray({"0.01", "0.5"});
    const auto& buttons = input_->valuesBtnArray();
    for (size_t index = 0; index < buttons.size(); ++index) {
        // The tags run on from the base in the order of the options, so the third button carries
        // the base plus 2.
        EXPECT_EQ(buttons[index]->tag(), static_cast<int>(PXMLotsEditVW::kQuickValueTagBase + index));
    }
    EXPECT_EQ(buttons[1]->titleForState(ui::ControlState::normal), "0.5");
    EXPECT_EQ(buttons[2]->titleForState(ui::ControlState::normal), "");
    EXPECT_TRUE(told_.empty()) << "options are the owner's: nothing is told";
    driver->tap(*buttons[1]);
    EXPECT_EQ(text(), "0.5");
    // This button has no option behind it. The tap must neither empty the field nor report an
    // empty value, so told_ still holds the single 0.5.
    driver->tap(*buttons[3]);
    EXPECT_EQ(text(), "0.5");
    EXPECT_EQ(told_, std::vector<std::string>{"0.5"});
    // Fewer options later blank the buttons past them.
    input_->setOptionsArray({"1"});
    EXPECT_EQ(buttons[1]->titleForState(ui::ControlState::normal), "");
    driver->tap(*buttons[1]);
    EXPECT_EQ(text(), "0.5");
}

TEST_F(PXMLotsEditVWTest, TypedLotsAreToldUnboundedAndKeysAreChecked) {
    input_->setDefaultValue("1");
    EXPECT_TRUE(told_.empty()) << "a default is shown, not told";
    ASSERT_TRUE(input_->textField()->becomeFirstResponder());
    // The key is added after the default, so 1 becomes 12. The maximum of 10 limits the buttons,
    // not what is typed.
    input_->textField()->insertText("2");
    EXPECT_EQ(told_, std::vector<std::string>{"12"}) << "above the maximum, still told as typed";
    input_->textField()->insertText(".");
    input_->textField()->insertText("3");
    input_->textField()->insertText("4");
    input_->textField()->insertText("5");
    EXPECT_EQ(text(), "12.34") << "two places at most";
    input_->textField()->insertText(".");
    EXPECT_EQ(text(), "12.34") << "one point at most";
}

TEST_F(PXMLotsEditVWTest, LaysOutTwoLinesWithEqualQuickButtons) {
    EXPECT_EQ(input_->minusButton()->frame(), (ui::Rect{0, 7.5, 40, 30}));
    EXPECT_EQ(input_->addButton()->frame(), (ui::Rect{260, 7.5, 40, 30}));
    EXPECT_EQ(input_->textField()->frame(), (ui::Rect{60, 10, 180, 25}));
    const auto& buttons = input_->valuesBtnArray();
    for (size_t index = 0; index < buttons.size(); ++index) {
        // Each step to the right is a width of 62.5 plus a gap of 10. Four such buttons fill 4 ×
        // 62.5 + 3 × 10 = 280 points, from 10 to 290.
        EXPECT_EQ(buttons[index]->frame(), (ui::Rect{10 + 72.5 * static_cast<double>(index), 45, 62.5, 20}));
    }
    EXPECT_EQ(input_->sizeThatFits({300, 0}).height, 70);
}

}  // namespace
