#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMTextFieldCheckTool.h"

#include "ui/controls/ControlEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A key as the keypad asks about it: the range (length − 1, 0), location 0
// on an empty text; a deletion (empty key) the range (length − 1, 1).
ui::TextRange keypadRange(const std::string& text, const std::string& key) {
    if (text.empty()) return {0, 0};
    return {text.size() - 1, key.empty() ? 1u : 0u};
}

TEST(PXMTextFieldCheckToolTest, DecidesEveryKeyOfTheKeypad) {
    struct Case {
        const char* text;
        const char* key;
        int64_t decimals;
        bool accepted;
        const char* textAfter;  // what the field reads when the check wrote it
        int editingEvents;
    };
    const Case cases[] = {
        {"", ".", 2, false, "", 0},      // no point first
        {"", "5", 2, true, "", 0},
        {"0", "0", 2, false, "0", 0},    // no "00"
        {"0", "5", 2, false, "5", 1},    // the digit replaces the lone zero
        {"0", ".", 2, true, "0", 0},
        {"0", "", 2, false, "", 1},      // deleting the lone zero empties the field
        {"1.2", "3", 2, true, "1.2", 0},
        {"1.23", "4", 2, false, "1.23", 0},  // two places at most
        {"1.23", "", 2, true, "1.23", 0},    // a deletion is always fine
        {"12.5", ".", 2, false, "12.5", 0},  // one point only
        {"12", ".", 0, false, "12", 0},      // no places, no point
        {"", ".", 0, false, "", 0},
        {"12", "7", 0, true, "12", 0},
        {"0.5", "0", 3, true, "0.5", 0},     // zeros after the point are digits like any
        {"7", "a", 2, false, "7", 0},        // nothing but digits and the point
        {"7", " 5", 2, true, "7", 0},        // leading white space is skipped
        {"10", "0", 2, true, "10", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("text '") + test.text + "' key '" + test.key + "' places " +
                     std::to_string(test.decimals));
        auto field = std::make_shared<PXMActionDisabledTextField>();
        field->setText(test.text);
        int events = 0;
        field->addTarget([&events](ui::Control&) { ++events; }, ui::ControlEvents::editingChanged);
        const bool accepted = PXMTextFieldCheckTool::isValidAboutInputText(
            *field, keypadRange(test.text, test.key), test.key, test.decimals);
        EXPECT_EQ(accepted, test.accepted);
        EXPECT_EQ(field->text(), test.textAfter);
        EXPECT_EQ(events, test.editingEvents);
    }
}

TEST(PXMTextFieldCheckToolTest, APointOnlyWhereTheChangeReplacesTheOneThereIs) {
    // A text that somehow starts with its point (set from code): the places
    // rule does not apply, and a point may come only in place of that one.
    struct Case {
        ui::TextRange range;
        const char* key;
        bool accepted;
    };
    for (const Case& test : {Case{{0, 1}, ".", true}, Case{{2, 0}, ".", false}, Case{{2, 0}, "7", true}}) {
        SCOPED_TRACE(std::to_string(test.range.location) + "+" + std::to_string(test.range.length) + " " + test.key);
        PXMActionDisabledTextField field;
        field.setText(".5");
        EXPECT_EQ(PXMTextFieldCheckTool::isValidAboutInputText(field, test.range, test.key, 1), test.accepted);
    }
}

TEST(PXMTextFieldCheckToolTest, TheGuardedFieldOffersNoEditActionButTakesTextFromCode) {
    PXMActionDisabledTextField field;
    for (const char* action : {"cut", "copy", "paste", "select", "selectAll", "lookup", "share"}) {
        SCOPED_TRACE(action);
        EXPECT_FALSE(field.canPerformAction(action));
    }
    field.setText("1.25");
    EXPECT_EQ(field.text(), "1.25");
}

}  // namespace
