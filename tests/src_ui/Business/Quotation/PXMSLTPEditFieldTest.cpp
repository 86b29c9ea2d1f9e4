#include "../../KeyWindowTest.h"

#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMSLTPEditField.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ControlEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PXMSLTPEditFieldTest : public KeyWindowTest {
protected:
    std::shared_ptr<PXMSLTPEditField> make(bool isAmount) {
        auto field = PXMSLTPEditField::viewWithTitle("Price", isAmount,
                                                     [this](const std::string& value) { handed_.push_back(value); });
        field->setFrame({15, 300, 160, 25});
        window->view()->addSubview(field);
        window->layoutIfNeeded();
        return field;
    }

    std::vector<std::string> handed_;
};

TEST_F(PXMSLTPEditFieldTest, HandsTheRowARoundedClampedValueAndKeepsTheTypedText) {
    struct Case {
        const char* name;
        const char* max;  // nullptr: the default (no upper bound)
        const char* min;
        int64_t places;
        const char* tick;
        const char* typed;
        const char* handed;
    };
    const Case cases[] = {
        {"padded to the places", nullptr, "0", 2, "0.01", "1.2", "1.20"},
        {"off the grid: rounded only", nullptr, "0", 2, "0.05", "1.23", "1.23"},
        {"above the maximum", "1.08450", "0", 5, "0.00001", "1.1", "1.08450"},
        {"below the minimum", nullptr, "1.08550", 5, "0.00001", "1.0855", "1.08550"},
        {"empty: the minimum", nullptr, "0", 2, "0.01", "", "0.00"},
        {"empty with a positive minimum", nullptr, "1.5", 2, "0.01", "", "1.50"},
        {"no places", nullptr, "0", 0, "1", "42", "42"},
        {"a huge value without an upper bound stays", nullptr, "0", 2, "0.01", "123456789012", "123456789012.00"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto field = make(false);
        field->updateMax(test.max ? test.max : PXMSLTPEditField::largestValue(), test.min, test.places, test.tick);
        field->setText(test.typed);
        handed_.clear();
        field->field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
        EXPECT_EQ(handed_, std::vector<std::string>{test.handed});
        EXPECT_EQ(field->text(), test.typed);
        field->removeFromSuperview();
    }
}

TEST_F(PXMSLTPEditFieldTest, KeysPassTheKeyCheckWithTheFieldsPlaces) {
    const auto field = make(false);
    field->updateMax(PXMSLTPEditField::largestValue(), "0", 2, "0.01");
    ASSERT_TRUE(field->field()->becomeFirstResponder());
    for (const char* key : {"1", ".", "2", "3", "4"}) field->field()->insertText(key);
    EXPECT_EQ(field->text(), "1.23");
    EXPECT_EQ(handed_.back(), "1.23");
}

TEST_F(PXMSLTPEditFieldTest, AnAmountIsEditedAsABareNumberUnderABlueLine) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* shown;
        const char* bare;
    };
    for (const Case& test : {Case{"-$12.50", "12.5"}, Case{"$1,234.50", "1234.5"}, Case{"", "0"}, Case{"--", "0"}}) {
        SCOPED_TRACE(test.shown);
        const auto field = make(true);
        field->setText(test.shown);
        ASSERT_TRUE(field->field()->becomeFirstResponder());
        EXPECT_EQ(field->text(), test.bare);
        EXPECT_TRUE(field->isEditing());
        EXPECT_EQ(field->line()->backgroundColor(), theme.blueColor);
        handed_.clear();
        field->field()->resignFirstResponder();
        EXPECT_EQ(field->line()->backgroundColor(), theme.titleColor);
        EXPECT_EQ(handed_.size(), 1u) << "the end of editing hands the value";
        field->removeFromSuperview();
    }
}

TEST_F(PXMSLTPEditFieldTest, TheEditIconShowsUntilEditingAndStartsIt) {
    const auto field = make(false);
    const auto& icon = field->field()->rightView();
    ASSERT_TRUE(icon);
    window->layoutIfNeeded();
    EXPECT_FALSE(icon->isHidden() || !icon->superview());
    driver->tap(*icon);
    EXPECT_TRUE(field->isEditing());
    window->layoutIfNeeded();
    EXPECT_TRUE(icon->isHidden() || !icon->superview());
}

}  // namespace
