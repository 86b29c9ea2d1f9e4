/*
 * Checks a segmented title selector that reports the chosen title through a block and can lay a
 * line of text over its segments. Choices are made on the inner segmented control, and the reports
 * are gathered in a list that the tests compare. Text and selection are kept apart, so showing or
 * hiding the text must not disturb the chosen segment.
 */
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/VW/PXMMarketSegmentVW.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/text/AttributedString.h"

#include <gtest/gtest.h>

namespace {

class PXMMarketSegmentVWTest : public KeyWindowTest {
protected:
    std::shared_ptr<PXMMarketSegmentVW> show(std::vector<std::string> titles) {
        auto selector = PXMMarketSegmentVW::create(ui::Rect(0, 100, 355, 28), std::move(titles));
        selector->block = [this](const std::string& title) { chosen.push_back(title); };
        window->view()->addSubview(selector);
        window->layoutIfNeeded();
        return selector;
    }
    // Setting the index in code does not announce a change, so the event is sent by hand as a
    // user's touch would do.
    void choose(PXMMarketSegmentVW& selector, int index) {
        selector.segment()->setSelectedSegmentIndex(index);
        selector.segment()->sendActionsForControlEvents(ui::ControlEvents::valueChanged);
    }
    std::vector<std::string> chosen;
};

TEST_F(PXMMarketSegmentVWTest, AChoiceReportsItsTitleFromTheCurrentTitles) {
    const auto selector = show({"MA", "EMA", "BOLL", "SAR"});
    EXPECT_EQ(selector->segment()->selectedSegmentIndex(), 0);
    EXPECT_TRUE(chosen.empty()) << "creating selects without a report";
    choose(*selector, 2);
    EXPECT_EQ(chosen, std::vector<std::string>{"BOLL"});
    // Only two titles remain, so index 3 has none and adds no report, while index 1 now gives "B"
    // and not the earlier "EMA".
    selector->setTitles({"A", "B"});
    choose(*selector, 3);
    EXPECT_EQ(chosen.size(), 1u) << "an index without a title reports nothing";
    choose(*selector, 1);
    EXPECT_EQ(chosen.back(), "B");
}

TEST_F(PXMMarketSegmentVWTest, TheTextLineCoversTheSegmentsOnDemand) {
    const auto selector = show({"MA", "EMA"});
    // The text arrives while the label is hidden and is not given again, so it must be kept until
    // setShowText(true) brings it out.
    selector->updateAttributeText(ui::AttributedString("O 1.1 H 1.2 L 1.0 C 1.15"));
    EXPECT_TRUE(selector->textLabel()->isHidden()) << "stored while hidden";
    selector->setShowText(true);
    EXPECT_FALSE(selector->textLabel()->isHidden());
    EXPECT_EQ(selector->textLabel()->attributedText().string(), "O 1.1 H 1.2 L 1.0 C 1.15");
    EXPECT_EQ(selector->textLabel()->frame(), selector->segment()->frame());
    choose(*selector, 1);
    selector->setShowText(false);
    EXPECT_TRUE(selector->textLabel()->isHidden());
    EXPECT_EQ(selector->segment()->selectedSegmentIndex(), 1) << "the segments keep their selection";

    const auto empty = show({});
    // With no titles there is no label to show, and the call has to cope with that.
    empty->setShowText(true);
    EXPECT_EQ(empty->textLabel(), nullptr) << "no titles, nothing built";
}

}  // namespace
