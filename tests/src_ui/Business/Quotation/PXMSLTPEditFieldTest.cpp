/*
 * Tests the small edit field for a stop loss or take profit, which serves both prices and money
 * amounts. A change of text is rounded to the field's decimals, held between its minimum and
 * maximum and handed to the row, while the text itself stays as typed. The tests also cover the
 * key filter, the bare number an amount turns into for editing, the edit icon and the shrinking of
 * long figures. Fields from make() hand their values to one shared list, so tests that count
 * values clear it first.
 */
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
        // In the window before use, since a field outside a window cannot become first responder
        // or be laid out.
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
    // With a maximum of 1.08450 a typed 1.1 is handed on as 1.08450. Rounding goes by places and
    // not by tick: at 2 places and a tick of 0.05, 1.23 is not moved to 1.25. An empty text hands
    // the minimum, padded, so 1.5 becomes 1.50.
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
        // largestValue() stands for no upper bound, which is why the twelve-digit figure comes
        // through unclamped.
        field->updateMax(test.max ? test.max : PXMSLTPEditField::largestValue(), test.min, test.places, test.tick);
        field->setText(test.typed);
        handed_.clear();
        // Setting the text in code is not typing, so the event a keystroke would cause is sent by
        // hand.
        field->field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
        EXPECT_EQ(handed_, std::vector<std::string>{test.handed});
        // The field must not write the clamped value back, or a half-typed price would change
        // under the user's fingers.
        EXPECT_EQ(field->text(), test.typed);
        field->removeFromSuperview();
    }
}

TEST_F(PXMSLTPEditFieldTest, KeysPassTheKeyCheckWithTheFieldsPlaces) {
    const auto field = make(false);
    field->updateMax(PXMSLTPEditField::largestValue(), "0", 2, "0.01");
    ASSERT_TRUE(field->field()->becomeFirstResponder());
    // The 4 would be a third decimal; it is refused, so the last value handed on is still 1.23.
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
    // Taking focus drops the sign, the dollar sign, the grouping commas and trailing zeros. Text
    // without a figure, empty or the "--" placeholder, becomes 0, so there is always a number to
    // edit.
    for (const Case& test : {Case{"-$12.50", "12.5"}, Case{"$1,234.50", "1234.5"}, Case{"", "0"}, Case{"--", "0"}}) {
        SCOPED_TRACE(test.shown);
        const auto field = make(true);
        field->setText(test.shown);
        ASSERT_TRUE(field->field()->becomeFirstResponder());
        EXPECT_EQ(field->text(), test.bare);
        EXPECT_TRUE(field->isEditing());
        EXPECT_EQ(field->line()->backgroundColor(), theme.blueColor);
        // Values handed on while editing began do not count; just the one from the end of editing
        // does.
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
    // An icon may vanish by being hidden or by leaving its superview, so this check and the last
    // one accept either way.
    EXPECT_FALSE(icon->isHidden() || !icon->superview());
    driver->tap(*icon);
    EXPECT_TRUE(field->isEditing());
    window->layoutIfNeeded();
    EXPECT_TRUE(icon->isHidden() || !icon->superview());
}

// Whether a person reads the field's whole text: no ellipsis, no glyph
// scrolled or drawn out of the part of the field the text shows in, and
// letters no smaller than a readable 9 points.
void expectReadsWhole(const PXMActionDisabledTextField& field) {
    // Half a point of slack, as the edges of drawn glyphs need not fall exactly on the edges of
    // the clip.
    constexpr double kSlack = 0.5;
    constexpr double kReadable = 9;
    EXPECT_FALSE(field.isTextTruncated());
    const std::optional<ui::Rect> ink = field.textInkRect();
    // This ends the helper alone when there is no ink; the calling test goes on.
    ASSERT_TRUE(ink);
    const ui::Rect shownIn = field.textClipRect();
    EXPECT_GE(ink->minX() + kSlack, shownIn.minX());
    EXPECT_LE(ink->maxX(), shownIn.maxX() + kSlack);
    // The point size is that of the unshrunk font, so the drawn size is its product with the
    // scale.
    EXPECT_GE(field.font().pointSize() * field.currentFontScale(), kReadable);
}

TEST_F(PXMSLTPEditFieldTest, ALongFigureShrinksToReadWholeShownAndWhileEdited) {
    // As wide as in the row of a 375-point phone: (375 - 60) / 2.
    constexpr double kRowFieldWidth = 157.5;
    struct Case {
        const char* title;
        bool isAmount;
        const char* shown;
        bool shrinks;
    };
    // The flag holds for the figure as first shown. -$10,699.90 is too wide for 157.5 points,
    // $0.42 is not, and a price shrinks by the same rule as an amount.
    const Case cases[] = {
        {"Amount", true, "-$10,699.90", true},
        {"Amount", true, "-$1,234,567.89", true},
        {"Amount", true, "$0.42", false},
        {"Price", false, "12345.123456", true},
        {"Price", false, "1.08450", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shown);
        const auto view = PXMSLTPEditField::viewWithTitle(test.title, test.isAmount, [](const std::string&) {});
        view->setFrame({15, 300, kRowFieldWidth, 25});
        window->view()->addSubview(view);
        view->setText(test.shown);
        window->layoutIfNeeded();
        const auto& field = *view->field();
        expectReadsWhole(field);
        EXPECT_EQ(field.currentFontScale() < 1, test.shrinks) << "only a figure too long for the field shrinks";

        // Focus changes what has to fit: the edit icon goes and an amount loses its sign and
        // commas. The text is therefore measured again.
        ASSERT_TRUE(view->field()->becomeFirstResponder());
        window->layoutIfNeeded();
        expectReadsWhole(field);
        // Typing on at the end keeps the whole figure in sight.
        view->field()->insertText("1");
        window->layoutIfNeeded();
        expectReadsWhole(field);
        view->removeFromSuperview();
    }
}

}  // namespace
