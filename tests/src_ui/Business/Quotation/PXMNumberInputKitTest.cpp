/*
 * Types the same keys into four kinds of number input and checks that each refuses a third
 * decimal. A case supplies a function that places its input in the window and hands back the inner
 * text field. The test then finds the app's keypad as that field's input view and taps its
 * buttons, so a key passes through the input's own check on its way to the text.
 */
#include "../../KeyWindowTest.h"

#include "Business/Common/KeyBoard/PXMNumberKeyBoard.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Quotation/VW/detail/input/PXMLotsEditVW.h"
#include "Business/Quotation/VW/detail/input/PXMPendingDigitalEditVW.h"
#include "Business/Quotation/VW/detail/input/PXMSLTPEditField.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// An input placed in the window with two decimal places, and its field.
struct NumberInputCase {
    const char* name;
    std::function<std::shared_ptr<ui::TextField>(ui::View& parent)> place;
};

// The plus-and-minus inputs, which share their shape of setters.
template <typename Input>
std::shared_ptr<ui::TextField> placeSteppedInput(ui::View& parent, const ui::Rect& frame) {
    // The input types share no base class that the test relies on; the template needs just create,
    // setDecimalPlaces and textField from them.
    auto input = Input::create(frame);
    input->setDecimalPlaces(2);
    parent.addSubview(input);
    return input->textField();
}

std::shared_ptr<ui::TextField> placeSLTPField(ui::View& parent) {
    auto input = PXMSLTPEditField::viewWithTitle("Price", false, nullptr);
    input->setFrame({20, 200, 300, 30});
    // This input takes its number of decimals with its limits, so the 2 here matches
    // setDecimalPlaces(2) of the others.
    input->updateMax(PXMSLTPEditField::largestValue(), "0", 2, "0.01");
    parent.addSubview(input);
    return input->field();
}

class PXMNumberInputKitTest : public KeyWindowTest {
protected:
    void press(const PXMNumberKeyBoard& keyBoard, const std::vector<std::string>& keys) {
        for (const auto& name : keys) {
            // Digit buttons are held from "1" upwards, so "1" is index 0 and "4" is index 3. The
            // name "0" has no place in this scheme: 0 - 1 wraps to a huge unsigned index, which
            // at() rejects.
            const auto& key = name == "." ? keyBoard.dotButton() : keyBoard.digitButtons().at(std::stoul(name) - 1);
            ASSERT_TRUE(driver->tap(*key)) << name;
        }
    }
};

TEST_F(PXMNumberInputKitTest, EveryInputIsTypedOnTheAppKeypadThroughItsOwnKeyCheck) {
    const std::vector<NumberInputCase> cases = {
        {"digital edit",
         [](ui::View& parent) { return placeSteppedInput<PXMDigitalEditVW>(parent, {20, 200, 300, 30}); }},
        {"lots edit", [](ui::View& parent) { return placeSteppedInput<PXMLotsEditVW>(parent, {20, 200, 300, 70}); }},
        {"pending price edit",
         [](ui::View& parent) { return placeSteppedInput<PXMPendingDigitalEditVW>(parent, {0, 200, 375, 50}); }},
        {"stop-loss and take-profit field", placeSLTPField},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto field = c.place(*window->view());
        window->layoutIfNeeded();
        const auto keyBoard = std::dynamic_pointer_cast<PXMNumberKeyBoard>(field->inputView());
        ASSERT_NE(keyBoard, nullptr);
        EXPECT_EQ(field->keyboardType(), ui::KeyboardType::numberPad);
        // The field must hold the focus before the keys are tapped, and the layout after it puts
        // the keypad in place for the taps.
        ASSERT_TRUE(field->becomeFirstResponder());
        window->layoutIfNeeded();
        // The keypad alone would take a third decimal; the input's check refuses it.
        press(*keyBoard, {"1", ".", "2", "3", "4"});
        EXPECT_EQ(field->text(), "1.23");
        field->resignFirstResponder();
        // The inputs are placed over the same part of the window, so the finished one is taken
        // out, after giving up the focus, before the next is added.
        field->superview()->removeFromSuperview();
    }
}

}  // namespace
