/*
 * Drives a number input with plus and minus buttons through taps, typing and held presses, and
 * compares the text shown with the values its owner is told. The tests set the default, step,
 * places and bounds with configure, clear told_ where earlier reports would get in the way, act,
 * and then look at both. The two can differ, since a typed value over the maximum stays in the
 * field while the owner hears the maximum. Held presses are touches sent to the window's
 * dispatcher, with the clock moved on by advance.
 */
#include "../../KeyWindowTest.h"
#include "HeldPress.h"

#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Quotation/VW/detail/input/PXMStepRepeater.h"
#include "ui/controls/Button.h"
#include "ui/event/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PXMDigitalEditVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        input_ = PXMDigitalEditVW::create({20, 200, 200, 30});
        window->view()->addSubview(input_);
        window->layoutIfNeeded();
        input_->setValueChangeBlock([this](const std::string& value) { told_.push_back(value); });
    }
    // A null default stands for no default and becomes an empty optional, since a std::string must
    // not be made from a null pointer. The text is set last, under the bounds and places it
    // belongs to.
    void configure(const char* defaultValue, const char* step, uint64_t places, const char* min, const char* max,
                   const char* text) {
        input_->updateDefault(defaultValue ? std::optional<std::string>(defaultValue) : std::nullopt, step, places,
                              min, max);
        input_->updateTextFiled(text);
    }
    const std::string& text() const { return input_->textField()->text(); }

    std::shared_ptr<PXMDigitalEditVW> input_;
    // The values the owner was told, oldest first; its size also counts the steps that were taken.
    std::vector<std::string> told_;
};

TEST_F(PXMDigitalEditVWTest, StepsWithinTheBoundsFromTheTextOrTheDefault) {
    struct Case {
        const char* name;
        const char* defaultValue;
        const char* step;
        uint64_t places;
        const char* min;
        const char* max;
        const char* text;
        bool plus;
        const char* after;
        bool told;
    };
    // A text outside the bounds is not stepped from: with a maximum of 40, minus on 45 goes to the
    // default 0.5 and not to 44.9. The places pad the result, so 0 + 0.1 at two places reads 0.10.
    // With 0 places the sum is left as it is, so 1.0 + 0.5 reads 1.5 and is not rounded to a whole
    // number.
    const Case cases[] = {
        {"empty steps from the default", "0.01", "0.01", 2, "0.01", "40", "", true, "0.02", true},
        {"empty without default steps from 0", nullptr, "0.1", 2, "0", "40", "", true, "0.10", true},
        {"places pad the result", "1", "0.1", 6, "0", "10", "1", true, "1.100000", true},
        {"no places: shortest form", "1", "0.5", 0, "0", "10", "1.0", true, "1.5", true},
        {"at the maximum plus is ignored", "0.01", "0.01", 2, "0.01", "40", "40", true, "40", false},
        {"at the maximum minus works", "0.01", "0.01", 2, "0.01", "40", "40", false, "39.99", true},
        {"at the minimum minus is ignored", "0.01", "0.01", 2, "0.01", "40", "0.01", false, "0.01", false},
        {"below the minimum plus goes to the default", "0.5", "0.1", 1, "0.5", "40", "0.1", true, "0.5", true},
        {"above the maximum minus goes to the default", "0.5", "0.1", 1, "0.5", "40", "45", false, "0.5", true},
        {"a step to the very bound is taken", "1", "0.5", 1, "0", "2", "1.5", true, "2.0", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        configure(test.defaultValue, test.step, test.places, test.min, test.max, test.text);
        // Drops whatever was told while configuring, so that the comparison covers the tap alone.
        told_.clear();
        driver->tap(test.plus ? *input_->addButton() : *input_->minusButton());
        EXPECT_EQ(text(), test.after);
        // A step that is refused must also be silent: the owner hears nothing, not the old value
        // again.
        EXPECT_EQ(told_, test.told ? std::vector<std::string>{test.after} : std::vector<std::string>{});
    }
}

TEST_F(PXMDigitalEditVWTest, TypedValuesKeepTheirTextButTheOwnerHearsAtMostTheMaximum) {
    configure("0.01", "0.01", 2, "0.01", "40", "");
    ASSERT_TRUE(input_->textField()->becomeFirstResponder());
    EXPECT_EQ(text(), "0.01") << "editing starts with the default";
    EXPECT_EQ(told_, std::vector<std::string>{"0.01"});
    told_.clear();
    input_->textField()->setText("4");
    // setText replaces the text without a report, while insertText acts like a key. So 4 and then
    // 5 give the text 45 and one report, lowered to the maximum 40.
    input_->textField()->insertText("5");
    EXPECT_EQ(text(), "45");
    EXPECT_EQ(told_, std::vector<std::string>{"40"});
    // Legality is judged on the text in the field, 45, and not on the 40 the owner was told.
    EXPECT_FALSE(input_->isLegalValue());
    told_.clear();
    input_->textField()->insertText(".");
    input_->textField()->insertText("1");
    input_->textField()->insertText("2");
    input_->textField()->insertText("3");
    EXPECT_EQ(text(), "45.12") << "the key check keeps two places";
}

TEST_F(PXMDigitalEditVWTest, EditingStartsWithTheDefaultOnlyOverNothingOrZero) {
    for (const char* start : {"", "0", "0.5"}) {
        SCOPED_TRACE(start);
        // A field that still has the focus would not start editing again, so the focus is given up
        // before each round.
        input_->textField()->resignFirstResponder();
        configure("0.01", "0.01", 2, "0.01", "40", start);
        told_.clear();
        input_->textField()->becomeFirstResponder();
        const bool filled = std::string(start) != "0.5";
        EXPECT_EQ(text(), filled ? "0.01" : start);
        EXPECT_EQ(told_.size(), filled ? 1u : 0u);
    }
}

TEST_F(PXMDigitalEditVWTest, NoPlacesRefusesThePointAndNoStepKeepsTheStep) {
    configure("1", "1", 0, "0", "10", "3");
    input_->textField()->becomeFirstResponder();
    input_->textField()->insertText(".");
    EXPECT_EQ(text(), "3");
    // An empty step means keep the one set before, here 1, and not step by nothing.
    input_->updateDefault("1", std::nullopt, 0, "0", "10");
    EXPECT_EQ(input_->step(), "1");
}

TEST_F(PXMDigitalEditVWTest, LegalValuesLieOnTheStepGridWithinTheBounds) {
    struct Case {
        const char* text;
        bool legal;
    };
    configure("0.01", "0.01", 2, "0.01", "40", "");
    // 0.015 lies within the bounds but between two steps of 0.01, 40.01 is on the grid but over
    // the maximum, and 0 is under the minimum of 0.01.
    for (const Case& test : {Case{"0.05", true}, Case{"40", true}, Case{"0.01", true}, Case{"0.015", false},
                             Case{"40.01", false}, Case{"0", false}, Case{"", false}}) {
        SCOPED_TRACE(test.text);
        input_->updateTextFiled(test.text);
        EXPECT_EQ(input_->isLegalValue(), test.legal);
    }
    // The value is cut to the step grid towards zero, not rounded: 0.057 holds five whole steps of
    // 0.01 and gives 0.05, where rounding would give 0.06. The bounds are not applied here, as
    // -0.05 under a minimum of 0.01 shows.
    EXPECT_EQ(input_->checkAndCorrectValue("0.057"), "0.05");
    EXPECT_EQ(input_->checkAndCorrectValue("-0.057"), "-0.05");
}

TEST_F(PXMDigitalEditVWTest, HoldingRepeatsTenTimesASecondAndStopsAtTheMaximum) {
    configure("1", "1", 0, "0", "10", "0");
    const ui::Point at = centerInWindow(*input_->addButton());
    window->touchDispatcher().dispatch({{7, ui::TouchPhase::began, at}});
    advance(500);  // the press begins: one step at once
    ASSERT_EQ(told_, std::vector<std::string>{"1"});
    advance(1000);  // ten ticks: up to 10, the eleventh step would cross the maximum
    EXPECT_EQ(text(), "10");
    // One step when the press begins and nine ticks make the ten reports, 1 to 10. The tenth tick
    // is refused and tells nothing.
    EXPECT_EQ(told_.size(), 10u);
    EXPECT_TRUE(input_->isLongTapAdd());
    window->touchDispatcher().dispatch({{7, ui::TouchPhase::ended, at}});
    // The text is moved away from the maximum on purpose. At 10 a repeat still running could not
    // step, and the check below would pass without proving anything.
    input_->updateTextFiled("5");
    advance(1000);
    EXPECT_EQ(text(), "5") << "lifting the finger stops the repeat";
}

TEST_F(PXMDigitalEditVWTest, ACancelledPressStopsTheRepeat) {
    // The start is far from both bounds, so the steps of this short press cannot reach 0. What
    // stops the repeat is then the cancelled touch and not the minimum.
    configure("1", "1", 0, "0", "1000", "100");
    const ui::Point at = centerInWindow(*input_->minusButton());
    window->touchDispatcher().dispatch({{7, ui::TouchPhase::began, at}});
    advance(500);
    advance(300);
    // False while minus is held: the flag tells the direction of the press.
    ASSERT_FALSE(input_->isLongTapAdd());
    const std::string heldTo = text();
    EXPECT_LT(std::stoi(heldTo), 100);
    window->touchDispatcher().dispatch({{7, ui::TouchPhase::cancelled, at}});
    advance(2000);
    EXPECT_EQ(text(), heldTo) << "no step without a finger down";
}

TEST_F(PXMDigitalEditVWTest, TheRepeatGoesWithTheInput) {
    configure("1", "1", 0, "0", "1000", "100");
    const ui::Point at = centerInWindow(*input_->addButton());
    window->touchDispatcher().dispatch({{7, ui::TouchPhase::began, at}});
    advance(600);
    const std::size_t heard = told_.size();
    ASSERT_GT(heard, 0u);
    input_->removeFromSuperview();
    window->touchDispatcher().cancelAllTouches();
    // Gives up the test's own reference while the repeat was running a moment ago. A timer that
    // kept stepping would add to told_, which belongs to the fixture and is still there to be
    // counted.
    input_.reset();
    advance(1000);
    EXPECT_EQ(told_.size(), heard);
}

}  // namespace
