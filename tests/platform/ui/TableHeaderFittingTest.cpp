#include "LayoutTestSupport.h"

#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/text/Font.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Headers and footers whose content is placed by constraints inside a plain
// view are as tall as that content, wherever the table measures them: the
// table's own header and footer sized to fit, and section headers and
// footers of automatic height.
namespace {

using layout_test::ContentView;
using layout_test::expectFrame;
using ui::ConstraintMaker;
using ui::Rect;
using ui::Size;
using ui::TableView;
using ui::View;

constexpr double kRowHeight = 44;
// The card: 10 above its background, in it a 28 title, a 16 hint, 10, a 28
// button and 10, and 20 below the background.
constexpr double kCardHeight = 10 + 28 + 16 + 10 + 28 + 10 + 20;
constexpr double kButtonY = 28 + 16 + 10;

// A card built as a summary screen builds its header: a plain view laid out
// by its frame, with a background card, a title, a hint and a button placed
// by constraints, the card's and the button's bottoms held at low priority.
struct Card {
    std::shared_ptr<View> view = std::make_shared<View>();
    std::shared_ptr<View> background = std::make_shared<View>();
    std::shared_ptr<ContentView> title = std::make_shared<ContentView>(Size{120, 24});
    std::shared_ptr<ContentView> hint = std::make_shared<ContentView>(Size{200, 14});
    std::shared_ptr<ContentView> button = std::make_shared<ContentView>(Size{90, 20});

    Card() {
        view->addSubview(background);
        for (const auto& part : std::initializer_list<std::shared_ptr<View>>{title, hint, button}) {
            background->addSubview(part);
        }
        ConstraintMaker::makeConstraints(*background, [&](ConstraintMaker& make) {
            make.left().right().equalTo(*view);
            make.top().equalTo(*view).offset(10);
            make.bottom().equalTo(*view).offset(-20).priority(ui::LayoutPriority::defaultLow);
        });
        ConstraintMaker::makeConstraints(*title, [&](ConstraintMaker& make) {
            make.left().right().equalTo(*background);
            make.top().equalTo(*background);
            make.height().equalTo(28);
        });
        ConstraintMaker::makeConstraints(*hint, [&](ConstraintMaker& make) {
            make.left().right().equalTo(*background);
            make.top().equalTo(ui::bottomAnchor(*title));
            make.height().equalTo(16);
        });
        ConstraintMaker::makeConstraints(*button, [&](ConstraintMaker& make) {
            make.centerX().equalTo(*background);
            make.top().equalTo(ui::bottomAnchor(*hint)).offset(10);
            make.height().equalTo(28);
            make.bottom().equalTo(*background).offset(-10).priority(ui::LayoutPriority::defaultLow);
        });
    }
};

class OneSectionSource : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    int numberOfRowsInSection(TableView&, int) override { return 3; }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(TableView& tableView, const ui::IndexPath&) override {
        return tableView.dequeueReusableCellWithIdentifier("row");
    }
    std::shared_ptr<View> viewForHeaderInSection(TableView&, int) override { return sectionHeader; }
    std::shared_ptr<View> viewForFooterInSection(TableView&, int) override { return sectionFooter; }

    std::shared_ptr<View> sectionHeader;
    std::shared_ptr<View> sectionFooter;
};

struct HeaderFittingCase {
    std::string name;
    // Puts the card where the case measures it; gives the rect the table shows it in.
    std::function<Rect(TableView&, OneSectionSource&, const std::shared_ptr<View>&)> place;
    Rect expected;
};

void PrintTo(const HeaderFittingCase& c, std::ostream* os) { *os << c.name; }

class TableHeaderFittingTest : public ::testing::TestWithParam<HeaderFittingCase> {};

TEST_P(TableHeaderFittingTest, AHeaderPlacedByConstraintsIsAsTallAsItsContent) {
    const HeaderFittingCase& c = GetParam();
    auto root = std::make_shared<View>(Rect(0, 0, 375, 812));
    auto table = std::make_shared<TableView>(Rect(0, 0, 375, 812), ui::TableViewStyle::plain);
    auto source = std::make_shared<OneSectionSource>();
    table->registerCellClass<ui::TableViewCell>("row");
    table->setRowHeight(kRowHeight);
    table->setDataSource(source);
    table->setDelegate(source);
    root->addSubview(table);
    root->layoutIfNeeded();
    Card card;

    const Rect shown = c.place(*table, *source, card.view);
    root->layoutIfNeeded();

    expectFrame(*card.view, c.expected);
    EXPECT_DOUBLE_EQ(shown.y(), c.expected.y()) << "where the table shows it";
    EXPECT_DOUBLE_EQ(shown.height(), c.expected.height()) << "the height the table gives it";
    expectFrame(*card.button, {(375 - 90) / 2.0, kButtonY, 90, 28});
}

INSTANTIATE_TEST_SUITE_P(
    Places, TableHeaderFittingTest,
    ::testing::Values(
        HeaderFittingCase{"TableHeaderSizedToFit",
                          [](TableView& table, OneSectionSource&, const std::shared_ptr<View>& card) {
                              card->setFrame({0, 0, table.bounds().width(), 0});
                              table.setTableHeaderView(card);
                              table.sizeTableHeaderViewToFit();
                              table.layoutIfNeeded();
                              return Rect{0, 0, 375, table.rectForRowAtIndexPath({0, 0}).y()};
                          },
                          {0, 0, 375, kCardHeight}},
        HeaderFittingCase{"TableFooterSizedToFit",
                          [](TableView& table, OneSectionSource&, const std::shared_ptr<View>& card) {
                              table.setTableFooterView(card);
                              table.sizeTableFooterViewToFit();
                              table.layoutIfNeeded();
                              return Rect{0, 3 * kRowHeight, 375, table.contentSize().height - 3 * kRowHeight};
                          },
                          {0, 3 * kRowHeight, 375, kCardHeight}},
        HeaderFittingCase{"SectionHeaderOfAutomaticHeight",
                          [](TableView& table, OneSectionSource& source, const std::shared_ptr<View>& card) {
                              source.sectionHeader = card;
                              table.reloadData();
                              table.layoutIfNeeded();
                              return table.rectForHeaderInSection(0);
                          },
                          {0, 0, 375, kCardHeight}},
        HeaderFittingCase{"SectionFooterOfAutomaticHeight",
                          [](TableView& table, OneSectionSource& source, const std::shared_ptr<View>& card) {
                              source.sectionFooter = card;
                              table.reloadData();
                              table.layoutIfNeeded();
                              return table.rectForFooterInSection(0);
                          },
                          {0, 3 * kRowHeight, 375, kCardHeight}}),
    [](const auto& info) { return info.param.name; });

// A screen builds its table by constraints and sizes its header at once,
// before the table has a width: on the next frame the header fits the width
// the table then has, its wrapped hint wholly shown, and the rows start below it.
TEST(TableHeaderRefittingTest, AHeaderSizedBeforeTheTableHasItsWidthFitsTheWidthItGets) {
    auto root = std::make_shared<View>(Rect(0, 0, 375, 812));
    auto table = std::make_shared<TableView>(Rect(), ui::TableViewStyle::plain);
    auto source = std::make_shared<OneSectionSource>();
    table->registerCellClass<ui::TableViewCell>("row");
    table->setRowHeight(kRowHeight);
    table->setDataSource(source);
    root->addSubview(table);
    ConstraintMaker::makeConstraints(*table, [&](ConstraintMaker& make) { make.edges().equalTo(*root).inset(15); });
    auto header = std::make_shared<View>();
    auto hint = std::make_shared<ui::Label>();
    hint->setNumberOfLines(0);
    hint->setText("Check the account before you confirm: a withdrawal to a wrong account cannot be taken back.");
    header->addSubview(hint);
    ConstraintMaker::makeConstraints(*hint, [&](ConstraintMaker& make) { make.edges().equalTo(*header).inset(10); });
    header->setFrame({0, 0, table->bounds().width(), 0});
    table->setTableHeaderView(header);
    table->sizeTableHeaderViewToFit();

    root->layoutIfNeeded();

    const double hintHeight = hint->sizeThatFits({345 - 20, 0}).height;
    ASSERT_GT(hintHeight, ui::Font::system(17).lineHeight() * 1.5) << "the hint wraps at this width";
    expectFrame(*header, {0, 0, 345, hintHeight + 20});
    EXPECT_FALSE(hint->isTextCutShort());
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 0}).y(), hintHeight + 20);
}

}  // namespace
