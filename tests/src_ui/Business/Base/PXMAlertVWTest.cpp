/*
 * Shows alerts on a root controller under a manual clock and reads back the frames, colours and
 * callbacks that result. A test builds an alert from logging actions, presents it, lets the
 * transition run out, and then measures it or taps it. Tests that show several alerts dismiss each
 * one and advance the clock again before the next, since all share the same root. The expected
 * numbers mostly follow from a 315-point alert on a 375-point screen.
 */
#include "PopupScreenFixture.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMAlertVW.h"
#include "Extension/NSString+TextSize.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/text/Font.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Actions = PXMAlertVW::Actions;

class PXMAlertVWTest : public PopupScreenFixture {
protected:
    // The block logs the title, with a suffix if the root still presents something at that moment.
    // Comparing the log with the bare title therefore also proves that the alert had gone before
    // the block ran.
    std::shared_ptr<PXMAlertAction> action(const std::string& title, unsigned type) {
        return PXMAlertAction::actionWithTitle(title, type, [this, title] {
            log.push_back(title + (root->presentedViewController() ? " (alert still up)" : ""));
        });
    }

    // Shows the alert and lets it settle, laid out.
    void present(const std::shared_ptr<PXMAlertVW>& alert) {
        alert->showAlertViewStyleOnParentController(root);
        // Frames are read right after this helper, so the transition must be over and the layout
        // done by then.
        advance(kTransitionMs);
        window->layoutIfNeeded();
    }

    static std::vector<std::string> titles(const Actions& actions) {
        std::vector<std::string> out;
        for (const auto& a : actions) out.push_back(a->title());
        return out;
    }

    // The buttons' titles as they stand, left to right, then top to bottom.
    static std::vector<std::string> shownOrder(const PXMAlertVW& alert) {
        std::vector<std::pair<ui::Point, std::string>> placed;
        for (const auto& button : alert.buttons())
            placed.emplace_back(button->frame().origin, button->titleForState(ui::ControlState::normal).value_or(""));
        // Sorts by y, then x, with exact comparison: buttons count as one row only if their y
        // values are identical.
        std::ranges::sort(placed, [](const auto& l, const auto& r) {
            return l.first.y != r.first.y ? l.first.y < r.first.y : l.first.x < r.first.x;
        });
        std::vector<std::string> out;
        for (const auto& [origin, title] : placed) out.push_back(title);
        return out;
    }

    static bool sideBySide(const PXMAlertVW& alert) {
        // The count is checked first, which keeps the index 1 in range and makes a lone button or
        // a stack of three answer false.
        return alert.buttons().size() == 2 && alert.buttons()[0]->frame().y() == alert.buttons()[1]->frame().y();
    }

    // The longest run of "m" whose width in the measuring font, plus one, is within limit.
    static std::string longestTitleWithin(double limit) {
        // Tries one more "m" before adding it, so the result fits and the result plus "m" does
        // not. The first "m" is taken unmeasured, so limit must have room for at least one.
        std::string title = "m";
        while (zt_sizeWithFont(title + "m", ui::Font::system(14)).width + 1 <= limit) title += "m";
        return title;
    }

    // Titles of the actions whose blocks have run, in order.
    std::vector<std::string> log;
};

TEST_F(PXMAlertVWTest, TwoButtonsStandSideBySideOnlyWhenBothTitlesFitAtTheScreensWidth) {
    struct Case {
        double screenWidth;
        double alertWidth;
        double titleRoom;  // (alert width - 40) / 2
    };
    // The alert is 60 points narrower than the screen in both cases: 375 gives 315 and (315 - 40)
    // / 2 = 137.5 per title, 400 gives 340 and 150.
    for (const Case& c : {Case{375, 315, 137.5}, Case{400, 340, 150}}) {
        SCOPED_TRACE(c.screenWidth);
        // The size is set before the window and the alerts are made, as the alert's width is
        // expected to follow it.
        ui::Screen::main().setPortraitSize({c.screenWidth, 860});
        makeWindow();
        const std::string fits = longestTitleWithin(c.titleRoom);
        const std::string tooWide = fits + "m";

        const auto fitting = PXMAlertVW::viewWithTitle("Title", "Text", {action(fits, 1), action(fits, 0)});
        EXPECT_DOUBLE_EQ(fitting->frame().width(), c.alertWidth);
        present(fitting);
        EXPECT_TRUE(sideBySide(*fitting));
        EXPECT_EQ(fitting->buttons()[0]->frame(),
                  ui::Rect(0, fitting->buttons()[0]->frame().y(), c.alertWidth / 2, 50));
        EXPECT_EQ(fitting->buttons()[1]->frame().x(), c.alertWidth / 2);
        EXPECT_EQ(fitting->buttons()[1]->frame().maxY(), fitting->frame().height());

        // One title a single "m" too wide is enough to stack both buttons, each at the alert's
        // full width.
        const auto wide = PXMAlertVW::viewWithTitle("Title", "Text", {action(fits, 1), action(tooWide, 0)});
        EXPECT_FALSE(PXMAlertVW::buttonsFitSideBySide(wide->actions(), c.alertWidth));
        // The first alert has to be off the root before the second is presented there.
        fitting->doDismissAlertAndSheetView();
        advance(kTransitionMs);
        present(wide);
        EXPECT_FALSE(sideBySide(*wide));
        for (const auto& button : wide->buttons()) EXPECT_EQ(button->frame().width(), c.alertWidth);
        wide->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
    // A title that fits only the wider screen's alert.
    const std::string between = longestTitleWithin(150);
    // Guards the two checks below: a title that also fitted 137.5 would not tell the 340-point
    // alert from the 315-point one.
    ASSERT_GT(zt_sizeWithFont(between, ui::Font::system(14)).width + 1, 137.5);
    EXPECT_TRUE(PXMAlertVW::buttonsFitSideBySide({action(between, 1), action("No", 0)}, 340));
    EXPECT_FALSE(PXMAlertVW::buttonsFitSideBySide({action(between, 1), action("No", 0)}, 315));
}

TEST_F(PXMAlertVWTest, ButtonsTakeTheirPlacesByCountTypeAndWidth) {
    // 137.5 is the title room of a 315-point alert, so one more "m" forces stacking.
    const std::string wide = longestTitleWithin(137.5) + "m";
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, unsigned>> given;
        std::vector<std::string> order;  // as they stand: left to right, top to bottom
        bool sideBySide;
    };
    const Case cases[] = {
        {"two that fit keep the given order",
         {{"Customer service", 1}, {"Cancel", 0}},
         {"Customer service", "Cancel"},
         true},
        {"secondary first stays first side by side", {{"Cancel", 0}, {"OK", 1}}, {"Cancel", "OK"}, true},
        {"one too wide: stacked, primary on top", {{"Cancel", 0}, {wide, 1}}, {wide, "Cancel"}, false},
        {"three: primaries first, then the rest in order",
         {{"Later", 0}, {"Update", 1}, {"Never", 0}},
         {"Update", "Later", "Never"},
         false},
        {"one alone", {{"OK", 1}}, {"OK"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Actions actions;
        for (const auto& [title, type] : c.given) actions.push_back(action(title, type));
        const auto alert = PXMAlertVW::viewWithTitle(std::nullopt, "Text", actions);
        present(alert);
        EXPECT_EQ(shownOrder(*alert), c.order);
        EXPECT_EQ(sideBySide(*alert), c.sideBySide);
        // When stacked, the alert's own action list must be in the displayed order too, not just
        // the buttons; side by side only the buttons are compared.
        if (!c.sideBySide) {
            EXPECT_EQ(titles(alert->actions()), c.order);
        }
        // The last button ends flush with the alert's bottom edge, whichever arrangement was
        // chosen.
        EXPECT_EQ(alert->buttons().back()->frame().maxY(), alert->frame().height());
        // Neighbours in a stack may be up to a point apart. A lone button has no neighbour, so the
        // loop does nothing for it.
        for (std::size_t i = 1; i < alert->buttons().size() && !c.sideBySide; ++i) {
            EXPECT_NEAR(alert->buttons()[i]->frame().y(), alert->buttons()[i - 1]->frame().maxY(), 1.0);
        }
        alert->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

// Three lengths of text cover the three ranges of the area's height: the minimum of 74, the text's
// own height in between, and the cap of 300, where scrolling is switched on.
TEST_F(PXMAlertVWTest, TextAreaGrowsWithTheTextUpToAScrollingLimit) {
    std::string medium;
    for (int i = 0; i < 8; ++i) medium += "A line of the alert's text that wraps. ";
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "A line of the alert's text that wraps. ";
    const auto alert = [](const std::string& text) { return PXMAlertVW::viewWithTitle(std::nullopt, text, {}); };

    const auto oneLine = alert("Short");
    present(oneLine);
    // Without a title the area starts 25 from the top; its width is 315 less 20 on either side,
    // 275.
    EXPECT_EQ(oneLine->contentTableView()->frame(), ui::Rect(20, 25, 275, 74));
    EXPECT_FALSE(oneLine->contentTableView()->isScrollEnabled());
    EXPECT_EQ(oneLine->frame().height(), 25 + 74 + 20) << "no buttons: the alert ends 20 pt below the text";
    EXPECT_EQ(oneLine->buttons().size(), 0u);
    EXPECT_EQ(oneLine->subviews().size(), 1u) << "no line without buttons";
    oneLine->doDismissAlertAndSheetView();
    advance(kTransitionMs);

    const auto grown = alert(medium);
    present(grown);
    const double grownHeight = grown->contentTableView()->frame().height();
    EXPECT_GT(grownHeight, 74);
    EXPECT_LT(grownHeight, 300);
    // Between the limits the area is exactly as high as the label, so there is nothing to scroll.
    EXPECT_EQ(grown->contentLabel()->frame().height(), grownHeight);
    EXPECT_FALSE(grown->contentTableView()->isScrollEnabled());
    grown->doDismissAlertAndSheetView();
    advance(kTransitionMs);

    const auto scrolling = alert(longText);
    present(scrolling);
    EXPECT_EQ(scrolling->contentTableView()->frame().height(), 300);
    // The label keeps its full height beyond the cap; only the table around it stops at 300.
    EXPECT_GT(scrolling->contentLabel()->frame().height(), 300);
    EXPECT_TRUE(scrolling->contentTableView()->isScrollEnabled());
    scrolling->doDismissAlertAndSheetView();
    advance(kTransitionMs);
}

TEST_F(PXMAlertVWTest, TitleSitsAboveTheTextAndTheLineUnderIt) {
    const auto alert = PXMAlertVW::viewWithTitle("Restricted account", "Text", {action("OK", 1)});
    present(alert);
    const auto& title = alert->titleLabel();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->frame().y(), 25);
    EXPECT_DOUBLE_EQ(title->frame().midX(), 315 / 2.0);
    EXPECT_NEAR(alert->contentTableView()->frame().y(), title->frame().maxY() + 18, 1e-6);
    // The button starts where the line under the text ends, 18 pt lower.
    EXPECT_GT(alert->buttons()[0]->frame().y(), alert->contentTableView()->frame().maxY() + 18);
    // Together with the check above this leaves the line a thickness of more than zero and at most
    // about one point, so the test does not depend on its exact value.
    EXPECT_LT(alert->buttons()[0]->frame().y(), alert->contentTableView()->frame().maxY() + 19.01);

    // An empty title counts as no title: no label is made, and asking for a one-line title
    // afterwards must not create one.
    const auto untitled = PXMAlertVW::viewWithTitle("", "Text", {});
    EXPECT_EQ(untitled->titleLabel(), nullptr);
    untitled->displayTitleInLine();
    EXPECT_EQ(untitled->titleLabel(), nullptr);
    alert->displayTitleInLine();
    EXPECT_EQ(title->numberOfLines(), 1);
}

TEST_F(PXMAlertVWTest, ImportantTextIsRedOnlyWhereItOccurs) {
    const auto marked = PXMAlertVW::viewWithTitle(std::nullopt, "Pay 10 USD now", std::string("10 USD"),
                                                  ui::TextAlignment::left, {});
    const auto text = marked->contentLabel()->attributedText();
    // The text is found at index 4, after "Pay ", so index 0 below lies outside the red part.
    const auto range = text.rangeOf("10 USD");
    ASSERT_TRUE(range);
    EXPECT_EQ(text.attributesAt(range->location).foregroundColor, ui::Color::rgb255(255, 59, 48));
    EXPECT_NE(text.attributesAt(0).foregroundColor, ui::Color::rgb255(255, 59, 48));

    // Here the important text does not occur in the content, so not one character may turn red.
    const auto unmarked = PXMAlertVW::viewWithTitle(std::nullopt, "Pay now", std::string("10 USD"),
                                                    ui::TextAlignment::left, {});
    const auto plain = unmarked->contentLabel()->attributedText();
    for (std::size_t i = 0; i < plain.length(); ++i) {
        EXPECT_NE(plain.attributesAt(i).foregroundColor, ui::Color::rgb255(255, 59, 48));
    }
}

TEST_F(PXMAlertVWTest, TheTextAreaHoldsTheWholeTextWithItsRedPart) {
    // The red part is drawn in the label's larger font; the area must be
    // measured for that, or its last lines are cut off.
    std::string important;
    for (int i = 0; i < 6; ++i) important += "the bonus is taken back when you withdraw ";
    const std::string content = "Please note: " + important + "before the end of the period.";
    const auto alert = PXMAlertVW::viewWithTitle(std::nullopt, content, important, ui::TextAlignment::left, {});
    present(alert);
    const auto& label = alert->contentLabel();
    // Asks the label what height it needs at its laid-out width, as a measure separate from the
    // height the alert gave it.
    const double drawnHeight = label->sizeThatFits({label->frame().width(), 0}).height;
    // The text must land strictly between the limits. At 74 or less the minimum area would hide a
    // measurement that is too small, and above 300 the cap would rightly make the area lower than
    // the text.
    ASSERT_GT(drawnHeight, 74) << "the text must need more than the minimum area";
    ASSERT_LT(drawnHeight, 300);
    EXPECT_GE(label->frame().height(), drawnHeight);
    EXPECT_GE(alert->contentTableView()->frame().height(), drawnHeight);
}

TEST_F(PXMAlertVWTest, AButtonClosesTheAlertAndThenRunsItsBlock) {
    const auto alert =
        PXMAlertVW::viewWithTitle("Title", "Text", {action("Confirm", 1), action("Cancel", 0)});
    bool openerBlockCalled = false;
    alert->setOnDismissBlock([&] { openerBlockCalled = true; });
    present(alert);

    driver->tap(*alert->buttons()[0]);
    // Partway through the dismissal the block must not have run yet; it is due only once the alert
    // has gone.
    advance(100);
    EXPECT_TRUE(log.empty());
    advance(kTransitionMs);
    EXPECT_EQ(log, (std::vector<std::string>{"Confirm"}));
    // Closing by a button runs that button's block and leaves the dismiss block alone, the reverse
    // of a tap on the dim layer.
    EXPECT_FALSE(openerBlockCalled);
    EXPECT_TRUE(tasks().empty());
}

TEST_F(PXMAlertVWTest, ATapOnTheDimLayerClosesWithoutAnyButtonBlock) {
    const auto alert =
        PXMAlertVW::viewWithTitle("Title", "Text", {action("OK", 1), PXMAlertAction::actionWithTitle("Later", 0)});
    bool openerBlockCalled = false;
    alert->setOnDismissBlock([&] { openerBlockCalled = true; });
    present(alert);

    // A 315-point alert centred on a 375-point screen starts at x 30, so x 5 falls beside it.
    driver->tapAt({5, 100});
    advance(kTransitionMs);
    // The log could only ever show "OK" here, as "Later" was given no block.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(openerBlockCalled);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

}  // namespace
