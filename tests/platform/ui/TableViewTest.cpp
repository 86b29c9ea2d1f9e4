/*
 * Drives a whole table view through its data source, its delegate and simulated touches, on a
 * clock that moves only when a test calls advance(). The fixture holds the data source and
 * delegate and puts a 375 x 812 table in a root view, to which the dispatcher and driver send
 * touches. A test fills the data source, lets the table lay out, acts on it, and compares the
 * cells shown with the data. Data has to change before the table hears of the change or inside the
 * same batch, because the table checks its row counts against the data source.
 */
#include "LayoutTestSupport.h"
#include "core/Log.h"
#include "support/ManualClockTest.h"
#include "support/TableViewTestAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/scroll/ScrollView.h"
#include "ui/table/TableSwipeActionsView.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/table/TableViewHeaderFooterView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using ui::ContextualAction;
using ui::ContextualActionStyle;
using ui::IndexPath;
using ui::Point;
using ui::Rect;
using ui::Size;
using ui::SwipeActionsConfiguration;
using ui::TableView;
using ui::TableViewCell;
using ui::TableViewRowAnimation;
using ui::TableViewScrollPosition;
using ui::TableViewStyle;
using ui::TouchPhase;

// Gives "section.row", the form in which the data source's log and the delegate's events name a
// row.
std::string describeRow(const IndexPath& indexPath) {
    return std::to_string(indexPath.section) + "." + std::to_string(indexPath.row);
}

// A cell that counts how many of its kind exist and how often one was
// handed out again; it takes the height the test gives it.
class CountingCell : public TableViewCell {
public:
    CountingCell(ui::TableViewCellStyle style, const std::string& identifier) : TableViewCell(style, identifier) {
        // alive goes down again when a cell is destroyed, while created only goes up, so a test
        // can tell cells that were reused from cells that were replaced.
        ++alive;
        ++created;
    }
    ~CountingCell() override { --alive; }

    void prepareForReuse() override {
        TableViewCell::prepareForReuse();
        ++reuses;
        // A reused cell that the data source fails to fill shows this text, which matches no row
        // and so makes expectRowsMatchData() fail.
        text = "(reused)";
    }
    Size sizeThatFits(Size size) const override {
        // With no height set by the test the base class measures the cell; otherwise the width is
        // passed through and only the height is replaced.
        return fittedHeight ? Size{size.width, *fittedHeight} : TableViewCell::sizeThatFits(size);
    }

    std::string text;
    std::optional<double> fittedHeight;

    // The counters belong to the class and so outlive a single test; the fixture's SetUp() sets
    // them back to zero.
    static inline int alive = 0;
    static inline int created = 0;
    static inline int reuses = 0;
};

// Rows of texts in sections, kept in step with the table as a screen does.
class ListDataSource : public ui::TableViewDataSource {
public:
    int numberOfSectionsInTableView(TableView&) override { return static_cast<int>(sections.size()); }
    int numberOfRowsInSection(TableView&, int section) override {
        return static_cast<int>(sections[static_cast<std::size_t>(section)].size());
    }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) override {
        // Counts the requests so that a test can show when the table first asks for cells.
        ++cellRequests;
        // The unchecked cast relies on "row" being registered with CountingCell, as makeTable()
        // does. A test that registers another class for it must not use this source.
        auto cell =
            std::static_pointer_cast<CountingCell>(tableView.dequeueReusableCellWithIdentifier("row", indexPath));
        cell->text = textAt(indexPath);
        if (heightOf) cell->fittedHeight = heightOf(indexPath);
        return cell;
    }
    std::optional<std::string> titleForHeaderInSection(TableView&, int section) override {
        // No title at all is different from an empty one: without it a plain table has no header
        // to show for the section.
        if (!titledHeaders) return std::nullopt;
        return "Section " + std::to_string(section);
    }
    bool canEditRowAtIndexPath(TableView&, const IndexPath&) override { return editable; }
    void commitEditingStyle(TableView& tableView, ui::TableViewCellEditingStyle, const IndexPath& indexPath) override {
        log.push_back("commit " + describeRow(indexPath));
        // The row leaves the data before the table is told. In the other order the table would
        // find the old count, say 20 rows where 20 - 1 = 19 are expected, and the update would not
        // add up.
        erase(indexPath);
        tableView.deleteRowsAtIndexPaths({indexPath}, TableViewRowAnimation::fade);
    }
    bool canMoveRowAtIndexPath(TableView&, const IndexPath&) override { return movable; }
    void moveRowAtIndexPath(TableView&, const IndexPath& from, const IndexPath& to) override {
        log.push_back("move " + describeRow(from) + " -> " + describeRow(to));
        // This has to be a copy: textAt() returns a reference into the section, which erase()
        // would leave pointing at another text or at none.
        const std::string text = textAt(from);
        erase(from);
        auto& rows = sections[static_cast<std::size_t>(to.section)];
        // The target counts with the row already taken out, so no correction is needed. Moving 0.1
        // to 0.4 in rows 0 to 5 leaves 0 2 3 4 5, and inserting at 4 gives 0 2 3 4 1 5.
        rows.insert(rows.begin() + to.row, text);
    }

    // Indexes are not checked, so callers make sure first that the row exists. The reference holds
    // only until the section changes.
    const std::string& textAt(const IndexPath& indexPath) const {
        return sections[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)];
    }
    void erase(const IndexPath& indexPath) {
        auto& rows = sections[static_cast<std::size_t>(indexPath.section)];
        rows.erase(rows.begin() + indexPath.row);
    }
    static std::vector<std::string> rows(int count, const std::string& prefix = "row ") {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) texts.push_back(prefix + std::to_string(i));
        return texts;
    }

    // One list of texts per section. Tests change it directly and then tell the table, or reload
    // it.
    std::vector<std::vector<std::string>> sections;
    // When set, gives each cell its height as it is handed out; when empty, cells measure
    // themselves.
    std::function<double(const IndexPath&)> heightOf;
    bool titledHeaders = false;
    bool editable = false;
    bool movable = false;
    int cellRequests = 0;
    std::vector<std::string> log;
};

// Writes down each selection call in the order it arrives, so that a test can compare the whole
// sequence. The hooks for swipe actions and headers are empty at first, and an empty hook answers
// as a delegate with nothing to say would.
class RecordingTableDelegate : public ui::TableViewDelegate {
public:
    std::optional<IndexPath> willSelectRowAtIndexPath(TableView&, const IndexPath& indexPath) override {
        events.push_back("willSelect " + describeRow(indexPath));
        // Returning no row refuses the selection; returning the same row lets it go ahead.
        return selectable ? std::optional<IndexPath>(indexPath) : std::nullopt;
    }
    void didSelectRowAtIndexPath(TableView&, const IndexPath& indexPath) override {
        events.push_back("didSelect " + describeRow(indexPath));
    }
    std::optional<IndexPath> willDeselectRowAtIndexPath(TableView&, const IndexPath& indexPath) override {
        events.push_back("willDeselect " + describeRow(indexPath));
        return indexPath;
    }
    void didDeselectRowAtIndexPath(TableView&, const IndexPath& indexPath) override {
        events.push_back("didDeselect " + describeRow(indexPath));
    }
    std::optional<SwipeActionsConfiguration> trailingSwipeActionsConfigurationForRowAtIndexPath(
        TableView& tableView, const IndexPath& indexPath) override {
        // Without actions from the delegate the table falls back on its own: an editable row then
        // offers Delete, any other row does not swipe.
        if (!trailingActions) return std::nullopt;
        return trailingActions(tableView, indexPath);
    }
    std::optional<double> heightForHeaderInSection(TableView&, int section) override {
        // No height leaves the choice to the table, which takes it from the header view or from
        // the style.
        return headerHeight ? headerHeight(section) : std::nullopt;
    }
    std::shared_ptr<ui::View> viewForHeaderInSection(TableView& tableView, int section) override {
        return headerView ? headerView(tableView, section) : nullptr;
    }

    std::vector<std::string> events;
    bool selectable = true;
    std::function<std::optional<SwipeActionsConfiguration>(TableView&, const IndexPath&)> trailingActions;
    std::function<std::optional<double>(int)> headerHeight;
    std::function<std::shared_ptr<ui::View>(TableView&, int)> headerView;
};

class TableViewTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        // The counters are cleared before the table exists, so that every cell it makes is
        // counted.
        CountingCell::alive = CountingCell::created = CountingCell::reuses = 0;
        makeTable(TableViewStyle::plain);
    }

    // Builds the table and everything tied to it. Tests that need another style call it again
    // after SetUp(); the data source and delegate stay the same, but settings such as the row
    // height have to be made anew.
    void makeTable(TableViewStyle style) {
        root = std::make_shared<ui::View>(Rect(0, 0, 375, 812));
        table = std::make_shared<TableView>(Rect(0, 0, 375, 812), style);
        table->registerCellClass<CountingCell>("row");
        table->setDataSource(dataSource);
        table->setDelegate(delegate);
        root->addSubview(table);
        dispatcher = std::make_unique<ui::TouchDispatcher>(root);
        // The driver works through the dispatcher, so it is made after it, and both are replaced
        // whenever the root is.
        driver = std::make_unique<ui::EventDriver>(*dispatcher);
    }

    std::string shownText(const IndexPath& indexPath) {
        const auto cell = std::static_pointer_cast<CountingCell>(table->cellForRowAtIndexPath(indexPath));
        return cell ? cell->text : "(no cell)";
    }

    // Every row in view shows the data source's text for its row.
    void expectRowsMatchData() {
        // The counts are compared before any text is read, because textAt() does not check its
        // indexes. A failing ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(table->numberOfSections(), static_cast<int>(dataSource->sections.size()));
        for (int section = 0; section < table->numberOfSections(); ++section) {
            ASSERT_EQ(table->numberOfRowsInSection(section),
                      static_cast<int>(dataSource->sections[static_cast<std::size_t>(section)].size()));
        }
        const auto rows = table->indexPathsForVisibleRows();
        // With no rows in view the loop below would check nothing and still pass.
        ASSERT_FALSE(rows.empty());
        for (const auto& indexPath : rows) EXPECT_EQ(shownText(indexPath), dataSource->textAt(indexPath));
    }

    // Where a row's middle shows on screen.
    Point rowCenterOnScreen(const IndexPath& indexPath, double x = 187) {
        const Rect rect = table->rectForRowAtIndexPath(indexPath);
        // The row's rect is in content coordinates, so the conversion takes the scroll position
        // into account. With rows of 44, row 2 has its middle at 110; scrolled down by 100 it
        // shows at 10.
        return table->convertPointTo({x, rect.midY()}, root.get());
    }

    // Puts a finger down, moves it in steps and rests it before lifting, so
    // that it leaves without speed.
    void slowDrag(Point from, Point to) {
        // Each drag gets its own finger number, so that it cannot be taken for an earlier touch
        // going on.
        const int finger = nextFinger++;
        dispatcher->dispatch({{finger, TouchPhase::began, from}});
        for (int step = 1; step <= 10; ++step) {
            advance(16);
            const double t = step / 10.0;
            dispatcher->dispatch(
                {{finger, TouchPhase::moved, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}}});
        }
        // The rest and a last move over no distance bring the speed down to nothing. Otherwise the
        // release would count as a flick, and the result would depend on speed as well as
        // distance.
        advance(200);
        dispatcher->dispatch({{finger, TouchPhase::moved, to}});
        dispatcher->dispatch({{finger, TouchPhase::ended, to}});
    }

    // The table holds its data source only weakly, so this pointer is what keeps it alive. A test
    // with a source of its own has to hold that one until it ends.
    std::shared_ptr<ListDataSource> dataSource = std::make_shared<ListDataSource>();
    std::shared_ptr<RecordingTableDelegate> delegate = std::make_shared<RecordingTableDelegate>();
    std::shared_ptr<ui::View> root;
    std::shared_ptr<TableView> table;
    std::unique_ptr<ui::TouchDispatcher> dispatcher;
    std::unique_ptr<ui::EventDriver> driver;
    int nextFinger = 100;
};

TEST_F(TableViewTest, TenThousandRowsKeepOnlyTheCellsInViewWhileScrolling) {
    dataSource->sections = {ListDataSource::rows(10'000)};
    table->setRowHeight(44);
    table->layoutIfNeeded();
    EXPECT_EQ(table->contentSize(), (Size{375, 440'000}));
    // 812 / 44 is 18.45, so 19 rows reach into the view when it starts at a row's top.
    EXPECT_EQ(table->visibleCells().size(), 19u);

    // Run after each frame of scrolling, to catch a row that comes in late or leaves too early and
    // not just a wrong end state.
    const auto checkFrame = [&] {
        table->layoutIfNeeded();
        const double top = table->contentOffset().y;
        const auto rows = table->indexPathsForVisibleRows();
        ASSERT_FALSE(rows.empty());
        // Pulled past the top the offset is negative, and the first row is still row 0.
        EXPECT_EQ(rows.front().row, static_cast<int>(std::floor(std::max(0.0, top) / 44)));
        // The last row is the one that covers the view's bottom edge: at offset 30, (30 + 812) /
        // 44 is 19.1, rounded up to 20, so row 19. That makes 20 rows in view, one more than at
        // offset 0, and the limit of 22 below leaves room for two more.
        EXPECT_EQ(rows.back().row, std::min(9'999, static_cast<int>(std::ceil((top + 812) / 44)) - 1));
        EXPECT_LE(CountingCell::alive, 22) << "only the rows in view (and a cell or two kept for reuse)";
    };
    for (int flick = 0; flick < 20; ++flick) {
        driver->drag({187, 700}, {187, 150}, 4, 40);
        for (int frame = 0; frame < 60; ++frame) {
            advance(16);
            checkFrame();
        }
    }
    EXPECT_GT(table->contentOffset().y, 30'000) << "the flicks went a long way";
    EXPECT_LE(CountingCell::created, 22) << "cells are reused, not made anew";
    // 30,000 points are over 680 rows of 44, and with at most 22 cells made nearly all of those
    // rows had to get a used one.
    EXPECT_GT(CountingCell::reuses, 500);

    // A jump over thousands of rows must not make cells for the rows it passes; the count of
    // created cells is checked again below.
    table->scrollToRowAtIndexPath({0, 9'999}, TableViewScrollPosition::bottom, false);
    checkFrame();
    EXPECT_EQ(table->indexPathsForVisibleRows().back(), (IndexPath{0, 9'999}));
    EXPECT_EQ(shownText({0, 9'999}), "row 9999");
    EXPECT_LE(CountingCell::created, 22);
}

TEST_F(TableViewTest, SelfSizedRowsGetTheirHeightsAndEstimatesElsewhere) {
    dataSource->sections = {ListDataSource::rows(200)};
    dataSource->heightOf = [](const IndexPath& indexPath) { return 30.0 + 10 * (indexPath.row % 7); };
    // No row height is set, so rows are measured as they come into view, and until then this
    // estimate stands in for them.
    table->setEstimatedRowHeight(50);
    table->layoutIfNeeded();

    for (const auto& indexPath : table->indexPathsForVisibleRows()) {
        EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath(indexPath).height(), dataSource->heightOf(indexPath));
        EXPECT_DOUBLE_EQ(table->cellForRowAtIndexPath(indexPath)->frame().height(), dataSource->heightOf(indexPath));
    }
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 150}).height(), 50) << "not shown yet: the estimate";
    // The content is as high as the rows, measured or estimated.
    double sum = 0;
    // Added up from the rects, a mix of measured and estimated heights, so the content height has
    // to be kept in step with each row that is measured.
    for (int row = 0; row < 200; ++row) sum += table->rectForRowAtIndexPath({0, row}).height();
    EXPECT_DOUBLE_EQ(table->contentSize().height, sum);

    // Scrolled to the end, the last row sits exactly at the bottom.
    table->scrollToRowAtIndexPath({0, 199}, TableViewScrollPosition::bottom, false);
    // Row 199 is 30 + 10 * (199 % 7) = 60 high, not the estimated 50. The rows at the end are
    // measured on the way there, which moves the content's end, and the offset has to follow it.
    const Rect last = table->rectForRowAtIndexPath({0, 199});
    EXPECT_DOUBLE_EQ(last.height(), dataSource->heightOf({0, 199}));
    EXPECT_DOUBLE_EQ(last.maxY(), table->contentOffset().y + 812);

    // Scrolling up measures rows above; what shows does not jump.
    const auto first = table->indexPathsForVisibleRows().front();
    // The cell's distance from the top of the view, which is what a user sees; its position in the
    // content may change as rows above it are measured.
    const double shownAt = table->cellForRowAtIndexPath(first)->frame().y() - table->contentOffset().y;
    table->setContentOffset({0, table->contentOffset().y - 100});
    table->layoutIfNeeded();
    // Only the 100 points scrolled may show. If a row above turns out 90 high where 50 was
    // assumed, the cell's frame moves down by 40 and the offset must move by 40 as well.
    EXPECT_DOUBLE_EQ(table->cellForRowAtIndexPath(first)->frame().y() - table->contentOffset().y, shownAt + 100);

    // A host sizing itself to the whole table gets every row measured.
    double total = 0;
    // The heights from 30 to 90 repeat every seven rows and add up to 420: 28 rounds make 11,760
    // and the last four rows 180, so 11,940. Estimates alone would give 10,000.
    for (int row = 0; row < 200; ++row) total += dataSource->heightOf({0, row});
    EXPECT_DOUBLE_EQ(table->contentSizeThatFits(375).height, total);
}

TEST_F(TableViewTest, StandardCellGrowsWithItsWrappedText) {
    struct TextSource : ui::TableViewDataSource {
        int numberOfRowsInSection(TableView&, int) override { return 2; }
        std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView&, const IndexPath& indexPath) override {
            // Cells are made anew here instead of being dequeued, so each holds just the text of
            // its own row.
            auto cell = std::make_shared<TableViewCell>(ui::TableViewCellStyle::subtitle, "text");
            // Zero means no limit on the number of lines; with a limit the long text would be cut
            // and the row would stay low.
            cell->textLabel()->setNumberOfLines(0);
            cell->textLabel()->setText(indexPath.row == 0 ? "Short"
                                                          : std::string(40, 'W') + " wraps " + std::string(40, 'W'));
            cell->detailTextLabel()->setText("detail");
            // Kept so that the test can measure a cell by itself. cells[1] is the cell of row 1 as
            // long as the table asks for each row once and in order.
            cells.push_back(cell);
            return cell;
        }
        std::vector<std::shared_ptr<TableViewCell>> cells;
    };
    auto source = std::make_shared<TextSource>();
    table->setDataSource(source);
    table->layoutIfNeeded();
    const double shortRow = table->rectForRowAtIndexPath({0, 0}).height();
    const double longRow = table->rectForRowAtIndexPath({0, 1}).height();
    EXPECT_GE(shortRow, TableViewCell::kDefaultHeight);
    EXPECT_GT(longRow, shortRow + 20) << "the long text wraps onto more lines";
    // Measured at the table's full width of 375, since the cell has no accessory that takes part
    // of it.
    EXPECT_DOUBLE_EQ(longRow, source->cells[1]->sizeThatFits({375, 0}).height);
}

// A cell laid out by constraints alone: a title over a body, chained from
// the content view's top to its bottom. The body's height stands for what
// the row shows (a chart, an image) and is set per row; the note wraps, so
// its height depends on the width the row gives it.
class ChainCell : public TableViewCell {
public:
    // The distances between the pieces, shared by the constraints and by the checks, so that both
    // speak of the same chain. Down the cell they add up to 10 + 4 + 6 + 12 = 32.
    static constexpr double kTop = 10, kGap = 4, kNoteGap = 6, kBottom = 12, kSide = 15;

    ChainCell(ui::TableViewCellStyle style, const std::string& identifier) : TableViewCell(style, identifier) {
        // The constraints hang on the content view and not on the cell, because an accessory
        // narrows the content view and the note then has to wrap at the smaller width.
        View& content = *contentView();
        title = constrained<ui::Label>(content);
        title->setText("EURUSD");
        body = constrained<layout_test::ContentView>(content);
        note = constrained<ui::Label>(content);
        note->setNumberOfLines(0);
        // The links run without a gap from the content's top to its bottom; without the last one
        // nothing would tie the content's height to what it holds. The title has no right link and
        // so keeps its own width, while body and note are stretched between the sides. Right and
        // bottom constants are negative because they point inwards.
        ui::LayoutConstraint::activate({
            ui::topAnchor(*title).constraintEqualTo(ui::topAnchor(content), kTop),
            ui::leftAnchor(*title).constraintEqualTo(ui::leftAnchor(content), kSide),
            ui::topAnchor(*body).constraintEqualTo(ui::bottomAnchor(*title), kGap),
            ui::leftAnchor(*body).constraintEqualTo(ui::leftAnchor(content), kSide),
            ui::rightAnchor(*body).constraintEqualTo(ui::rightAnchor(content), -kSide),
            ui::topAnchor(*note).constraintEqualTo(ui::bottomAnchor(*body), kNoteGap),
            ui::leftAnchor(*note).constraintEqualTo(ui::leftAnchor(content), kSide),
            ui::rightAnchor(*note).constraintEqualTo(ui::rightAnchor(content), -kSide),
            ui::bottomAnchor(*note).constraintEqualTo(ui::bottomAnchor(content), -kBottom),
        });
    }

    // The chain's height at a content width, as the row should get it.
    double chainHeight(double contentWidth) const {
        // Adds the chain up by hand from the sizes of its pieces, without the solver, so that a
        // row's height is compared with an independent figure. The note is measured at the width
        // left between the two side margins.
        const double sum = kTop + title->intrinsicContentSize().height + kGap + body->intrinsicContentSize().height +
                           kNoteGap + note->sizeThatFits({contentWidth - 2 * kSide, 0}).height + kBottom;
        // Rounds up to a third of a point, a whole pixel at three pixels per point: 100.1 becomes
        // 100.33. Taking off 1e-6 first keeps a sum that is already whole from being pushed up a
        // pixel by rounding noise, as 300.0000003 would otherwise turn into 301.
        return std::ceil(sum * 3 - 1e-6) / 3;
    }

    // Each subview sits where the chain puts it inside the content view. The
    // row rounds its height up to a whole pixel, and which of the subviews of
    // equal hugging takes that sliver is the solver's choice: below the title
    // their heights may be off by less than a pixel, the chain's links never.
    void expectSubviewsFollowTheChain() const {
        constexpr double kPixel = 1.0 / 3;
        const Rect content = contentView()->bounds();
        const double width = content.width() - 2 * kSide;
        const Size titleSize = title->intrinsicContentSize();
        const Rect titleFrame = title->frame();
        EXPECT_DOUBLE_EQ(titleFrame.x(), kSide);
        EXPECT_DOUBLE_EQ(titleFrame.y(), kTop) << "the top constant from the content's top";
        // Nothing holds the title's right side, so it must be exactly as wide as its text.
        EXPECT_DOUBLE_EQ(titleFrame.width(), titleSize.width);
        EXPECT_NEAR(titleFrame.height(), titleSize.height, kPixel);
        const Rect bodyFrame = body->frame();
        EXPECT_DOUBLE_EQ(bodyFrame.x(), kSide);
        EXPECT_DOUBLE_EQ(bodyFrame.width(), width);
        // Measured from the title's actual end and not from its own height, so a title that took
        // the extra part of a pixel does not count as a broken link.
        EXPECT_NEAR(bodyFrame.y(), titleFrame.maxY() + kGap, 1e-6);
        EXPECT_NEAR(bodyFrame.height(), body->intrinsicContentSize().height, kPixel);
        const Rect noteFrame = note->frame();
        EXPECT_DOUBLE_EQ(noteFrame.x(), kSide);
        EXPECT_DOUBLE_EQ(noteFrame.width(), width);
        EXPECT_NEAR(noteFrame.y(), bodyFrame.maxY() + kNoteGap, 1e-6);
        EXPECT_NEAR(noteFrame.height(), note->sizeThatFits({width, 0}).height, kPixel);
        EXPECT_NEAR(noteFrame.maxY(), content.height() - kBottom, 1e-6) << "the bottom constant to the content's end";
    }

    std::shared_ptr<ui::Label> title;
    std::shared_ptr<layout_test::ContentView> body;
    std::shared_ptr<ui::Label> note;

private:
    template <typename ViewType>
    static std::shared_ptr<ViewType> constrained(View& parent) {
        auto view = std::make_shared<ViewType>();
        // Otherwise the view's frame would be turned into constraints of its own, which would
        // compete with the chain.
        ui::setTranslatesAutoresizingMaskIntoConstraints(*view, false);
        // The view goes into its parent before any constraint is activated, since a constraint
        // needs its two views in one tree.
        parent.addSubview(view);
        return view;
    }
};

class ChainSource : public ui::TableViewDataSource {
public:
    int numberOfRowsInSection(TableView&, int) override { return rows; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) override {
        auto cell =
            std::static_pointer_cast<ChainCell>(tableView.dequeueReusableCellWithIdentifier("chain", indexPath));
        // The body has a height but no width of its own; its width comes from the links to both
        // sides.
        cell->body->setContentSize({ui::View::kNoIntrinsicMetric, bodyHeight(indexPath.row)});
        // Text and accessory are set for every row, in both branches, because a reused cell still
        // holds what its last row gave it. Long notes come every third row and accessories every
        // second, so the two meet in rows such as 3, where the long text has to wrap at the
        // narrower width.
        cell->note->setText(indexPath.row % 3 == 0 ? std::string("Spread widens over the weekend; positions held past "
                                                                 "the close pay the overnight financing rate.")
                                                   : "Quiet");
        cell->setAccessoryType(indexPath.row % 2 == 1 ? ui::TableViewCellAccessoryType::disclosureIndicator
                                                      : ui::TableViewCellAccessoryType::none);
        return cell;
    }
    // Heights from 20 to 60, repeating every five rows. Rows 0 and 5 both get 20, so any
    // difference between their heights comes from their notes. With shift at 2, row 0 gets 40.
    double bodyHeight(int row) const { return 20 + 10 * ((row + shift) % 5); }

    int rows = 300;
    // Changes what the rows hold without changing how many there are; the table sees it only once
    // it asks for its cells again.
    int shift = 0;
};

TEST_F(TableViewTest, SelfSizedRowsGetTheHeightsOfTheirConstraintChains) {
    auto source = std::make_shared<ChainSource>();
    table->registerCellClass<ChainCell>("chain");
    table->setDataSource(source);
    table->setEstimatedRowHeight(70);

    // Holds each row in view against its own chain. It is run on the first screen, after scrolling
    // and after a reload, as reused cells could carry over an old measurement.
    const auto expectRowsFollowTheirChains = [&] {
        table->layoutIfNeeded();
        const auto rows = table->indexPathsForVisibleRows();
        ASSERT_GT(rows.size(), 5u);
        for (const auto& indexPath : rows) {
            SCOPED_TRACE(describeRow(indexPath));
            const auto cell = std::static_pointer_cast<ChainCell>(table->cellForRowAtIndexPath(indexPath));
            // The cell's own layout has to be settled before its content width is read, since that
            // width decides how the note wraps.
            cell->layoutIfNeeded();
            const double contentWidth = cell->contentView()->frame().width();
            if (indexPath.row % 2 == 1) {
                EXPECT_LT(contentWidth, 375) << "the accessory takes its room";
            }
            const double height = cell->chainHeight(contentWidth);
            // The height must be right in two places: in the table's geometry, which places the
            // rows below, and on the cell itself.
            EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath(indexPath).height(), height);
            EXPECT_DOUBLE_EQ(cell->frame().height(), height);
            cell->expectSubviewsFollowTheChain();
        }
    };
    expectRowsFollowTheirChains();
    // The long note wraps onto more lines than the short one takes.
    EXPECT_GT(table->rectForRowAtIndexPath({0, 0}).height(), table->rectForRowAtIndexPath({0, 5}).height());

    // Reused cells measure again with what their new rows hold.
    table->setContentOffset({0, 5'000});
    expectRowsFollowTheirChains();

    // Reloaded rows whose content changed get their new heights.
    source->shift = 2;
    table->reloadData();
    expectRowsFollowTheirChains();

    // A header laid out by constraints gets its chain's height too.
    delegate->headerView = [](TableView&, int) {
        auto header = std::make_shared<ui::TableViewHeaderFooterView>("header");
        auto badge = std::make_shared<layout_test::ContentView>(Size{60, 24});
        ui::setTranslatesAutoresizingMaskIntoConstraints(*badge, false);
        header->contentView()->addSubview(badge);
        // The chain is 8 above the badge, 24 for it and 5 below, so 37. There is no right link,
        // because only the height matters here.
        ui::LayoutConstraint::activate({
            ui::topAnchor(*badge).constraintEqualTo(ui::topAnchor(*header->contentView()), 8),
            ui::leftAnchor(*badge).constraintEqualTo(ui::leftAnchor(*header->contentView()), 16),
            ui::bottomAnchor(*badge).constraintEqualTo(ui::bottomAnchor(*header->contentView()), -5),
        });
        return header;
    };
    table->reloadData();
    // Asked right after the reload with no layout in between, so the table has to measure the
    // header on demand.
    EXPECT_DOUBLE_EQ(table->rectForHeaderInSection(0).height(), 8 + 24 + 5);
}

struct TableUpdateCase {
    const char* name;
    // Changes the data and tells the table of it, both in one go, inside the batch.
    std::function<void(ListDataSource&, TableView&)> change;
    std::vector<std::string> expectedFirstRows;
};

class TableViewUpdateTest : public TableViewTest, public ::testing::WithParamInterface<TableUpdateCase> {};

TEST_P(TableViewUpdateTest, KeepsTheTableInStepWithItsData) {
    const TableUpdateCase& c = GetParam();
    // 30 rows of 44 are 1,320 high, so the second section starts below the view and its changes
    // are tested out of sight.
    dataSource->sections = {ListDataSource::rows(30), ListDataSource::rows(5, "other ")};
    table->setRowHeight(44);
    table->layoutIfNeeded();
    // The row is selected before the update; afterwards it is recognised by its text, as its
    // number may have changed.
    table->selectRowAtIndexPath({0, 10}, false, TableViewScrollPosition::none);

    bool completed = false;
    table->performBatchUpdates([&] { c.change(*dataSource, *table); }, [&](bool finished) { completed = finished; });
    // Lets the animation run out, so that the checks below see the final state and the completion
    // has been called.
    advance(500);
    EXPECT_TRUE(completed) << c.name;
    expectRowsMatchData();
    std::vector<std::string> firstRows;
    for (int row = 0; row < 4; ++row) firstRows.push_back(shownText({0, row}));
    EXPECT_EQ(firstRows, c.expectedFirstRows) << c.name;
    // The selected row keeps its selection wherever it went.
    const auto selected = table->indexPathForSelectedRow();
    ASSERT_TRUE(selected) << c.name;
    // Deleting two rows above it takes the row to 0.8, two new rows take it to 0.12 and a new
    // section in front to 1.10, yet the text stays "row 10".
    EXPECT_EQ(dataSource->textAt(*selected), "row 10") << c.name;
    EXPECT_TRUE(table->cellForRowAtIndexPath(*selected)->isSelected()) << c.name;
    // No cell is left behind from the animation.
    for (const auto& subview : table->subviews()) {
        // The table has other subviews besides rows, which the cast filters out. A cell that is
        // still a subview but belongs to no row is one that the animation forgot.
        auto cell = std::dynamic_pointer_cast<CountingCell>(subview);
        if (cell) {
            EXPECT_TRUE(table->indexPathForCell(*cell)) << c.name;
        }
    }
}

void removeRows(ListDataSource& data, std::vector<int> rows) {
    // Erases from the highest row down, so that the numbers still to come stay right. For rows 1
    // and 2, erasing 1 first would bring row 2 to place 1 and take row 3 in its stead.
    std::sort(rows.rbegin(), rows.rend());
    for (const int row : rows) data.erase({0, row});
}

INSTANTIATE_TEST_SUITE_P(
    Updates, TableViewUpdateTest,
    ::testing::Values(TableUpdateCase{"delete two rows",
                                 [](ListDataSource& data, TableView& table) {
                                     removeRows(data, {1, 2});
                                     // Both rows are named by their old places, even though the
                                     // data has already lost them.
                                     table.deleteRowsAtIndexPaths({{0, 1}, {0, 2}}, TableViewRowAnimation::fade);
                                 },
                                 {"row 0", "row 3", "row 4", "row 5"}},
                      TableUpdateCase{"insert at the top",
                                 [](ListDataSource& data, TableView& table) {
                                     auto& rows = data.sections[0];
                                     rows.insert(rows.begin(), {"new a", "new b"});
                                     table.insertRowsAtIndexPaths({{0, 0}, {0, 1}}, TableViewRowAnimation::top);
                                 },
                                 {"new a", "new b", "row 0", "row 1"}},
                      TableUpdateCase{"delete, insert and reload together",
                                 [](ListDataSource& data, TableView& table) {
                                     auto& rows = data.sections[0];
                                     rows.erase(rows.begin() + 1);
                                     // From 0 1 2 3, taking out place 1 leaves 0 2 3, and
                                     // inserting at place 2 gives 0 2 new 3. The table hears the
                                     // same as a deletion at old place 1 and an insertion at new
                                     // place 2.
                                     rows.insert(rows.begin() + 2, "new");
                                     rows[0] = "row 0 again";
                                     table.deleteRowsAtIndexPaths({{0, 1}}, TableViewRowAnimation::left);
                                     table.insertRowsAtIndexPaths({{0, 2}}, TableViewRowAnimation::right);
                                     table.reloadRowsAtIndexPaths({{0, 0}}, TableViewRowAnimation::none);
                                 },
                                 {"row 0 again", "row 2", "new", "row 3"}},
                      TableUpdateCase{"move a row up",
                                 [](ListDataSource& data, TableView& table) {
                                     auto& rows = data.sections[0];
                                     const std::string moved = rows[6];
                                     rows.erase(rows.begin() + 6);
                                     rows.insert(rows.begin() + 1, moved);
                                     // From is the old place and to the new one, which matches the
                                     // data taken out at 6 and put back at 1.
                                     table.moveRowAtIndexPath({0, 6}, {0, 1});
                                 },
                                 {"row 0", "row 6", "row 1", "row 2"}},
                      TableUpdateCase{"insert a section before",
                                 [](ListDataSource& data, TableView& table) {
                                     data.sections.insert(data.sections.begin(), ListDataSource::rows(2, "first "));
                                     // The old sections move on to 1 and 2. The new section 0 has
                                     // only two rows, so rows 2 and 3 in it have no cell.
                                     table.insertSections({0}, TableViewRowAnimation::fade);
                                 },
                                 {"first 0", "first 1", "(no cell)", "(no cell)"}},
                      TableUpdateCase{"delete the other section",
                                 [](ListDataSource& data, TableView& table) {
                                     data.sections.pop_back();
                                     table.deleteSections({1}, TableViewRowAnimation::fade);
                                 },
                                 {"row 0", "row 1", "row 2", "row 3"}}),
    [](const auto& test) {
        std::string name = test.param.name;
        // A test's name may hold only letters, digits and underscores, so "move a row up" becomes
        // "move_a_row_up". The cast is needed because isalnum is undefined for a negative char.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(TableViewTest, UpdateThatDoesNotAddUpIsLoggedAndTheTableReloads) {
    dataSource->sections = {ListDataSource::rows(10)};
    table->layoutIfNeeded();
    std::vector<std::string> errors;
    // Catches errors in a local list. The sink refers to that list, so it is taken out again
    // before the first ASSERT could end the test and leave it behind.
    core::Log::setSink([&](core::LogLevel level, std::string_view, std::string_view message) {
        if (level == core::LogLevel::Error) errors.emplace_back(message);
    });
    // The data lost two rows but the table hears of one.
    removeRows(*dataSource, {0, 1});
    // Starts as true, so that false afterwards proves the completion was called and told of the
    // failure.
    bool finished = true;
    table->performBatchUpdates(
        [&] {
            table->deleteRowsAtIndexPaths({{0, 0}}, TableViewRowAnimation::fade);
        },
        [&](bool done) { finished = done; });
    core::Log::setSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("invalid number of rows in section 0"), std::string::npos) << errors[0];
    // The clock has not moved since the update, so a failed update reports at once and does not
    // wait for an animation.
    EXPECT_FALSE(finished);
    expectRowsMatchData();
    // The reload shows the data as it is now, without its first two rows, and not the single
    // deletion the table was told of.
    EXPECT_EQ(shownText({0, 0}), "row 2");
}

TEST_F(TableViewTest, DeletedRowFadesOutAndItsCellIsReusedAfterwards) {
    dataSource->sections = {ListDataSource::rows(30)};
    table->setRowHeight(44);
    table->layoutIfNeeded();
    // Held by the test, so that it can follow this very cell after its row is gone.
    const auto leaving = table->cellForRowAtIndexPath({0, 1});
    dataSource->erase({0, 1});
    table->deleteRowsAtIndexPaths({{0, 1}}, TableViewRowAnimation::fade);
    EXPECT_EQ(leaving->superview(), table) << "it stays while it fades";
    // The fading cell is only a picture by now; looking it up must not give a row, or a touch or
    // selection could reach a row that no longer exists.
    EXPECT_FALSE(table->indexPathForCell(*leaving));
    // The row below has its final frame at once, before any time has passed, so positions asked
    // for during the animation are already the new ones.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->frame().y(), 44) << "the row below takes its place";
    advance(400);
    EXPECT_EQ(leaving->superview(), nullptr);
    // Read before the dequeue, because getting the cell back is what prepares it and raises the
    // count by one.
    const int reuses = CountingCell::reuses;
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("row"), leaving) << "kept for reuse once it has gone";
    EXPECT_EQ(CountingCell::reuses, reuses + 1);
}

TEST_F(TableViewTest, ReusedCellsArePreparedAndShowTheirNewRow) {
    dataSource->sections = {ListDataSource::rows(100)};
    table->setRowHeight(44);
    table->layoutIfNeeded();
    table->selectRowAtIndexPath({0, 0}, false, TableViewScrollPosition::none);
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 0})->isSelected());

    // Shows rows 30 to 48, none of which were in the first screen's 0 to 18, so all 19 cells have
    // to change rows.
    table->setContentOffset({0, 44 * 30});
    table->layoutIfNeeded();
    EXPECT_EQ(CountingCell::reuses, 19) << "every cell of the first screen came back for the second";
    // One of these cells showed the selected row 0 before; its highlight must not come along to
    // its new row.
    for (const auto& cell : table->visibleCells()) EXPECT_FALSE(cell->isSelected());
    expectRowsMatchData();

    table->setContentOffset({0, 0});
    table->layoutIfNeeded();
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 0})->isSelected()) << "the selection belongs to the row";
    EXPECT_LE(CountingCell::created, 20);
}

TEST_F(TableViewTest, TapsSelectAndDeselectThroughTheDelegate) {
    dataSource->sections = {ListDataSource::rows(20)};
    table->setRowHeight(44);
    table->layoutIfNeeded();

    driver->tapAt(rowCenterOnScreen({0, 2}));
    driver->tapAt(rowCenterOnScreen({0, 4}));
    // The new row is asked first; the old one lets go before the new one is selected.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"willSelect 0.2", "didSelect 0.2", "willSelect 0.4",
                                                          "willDeselect 0.2", "didDeselect 0.2", "didSelect 0.4"}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 4}}));

    delegate->events.clear();
    table->setAllowsMultipleSelection(true);
    driver->tapAt(rowCenterOnScreen({0, 6}));
    // With multiple selection a tap on a selected row takes it out: row 6 was added, row 4 is
    // removed again, and 6 is left.
    driver->tapAt(rowCenterOnScreen({0, 4}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 6}}));
    EXPECT_EQ(delegate->events.back(), "didDeselect 0.4");

    // The refusal must also leave the existing selection of row 6 alone.
    delegate->selectable = false;
    driver->tapAt(rowCenterOnScreen({0, 8}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 6}})) << "the delegate refused";

    // Turning selection off clears what was selected, and a tap then does not even ask the
    // delegate.
    table->setAllowsSelection(false);
    delegate->events.clear();
    driver->tapAt(rowCenterOnScreen({0, 9}));
    EXPECT_TRUE(delegate->events.empty());
    EXPECT_TRUE(table->indexPathsForSelectedRows().empty());
}

TEST_F(TableViewTest, ADoubleTapOnARowsButtonThatDisablesItselfClaimsOnceAndOpensNothing) {
    dataSource->sections = {ListDataSource::rows(5)};
    table->setRowHeight(80);
    table->layoutIfNeeded();
    // A claim button that disables itself while its request is on its way.
    int claims = 0;
    const auto cell = table->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(cell);
    const auto claim = std::make_shared<ui::Button>(Rect(250, 20, 100, 40));
    claim->addTarget(
        [&claims](ui::Control& control) {
            ++claims;
            // From here on the button takes no touches, so the second tap of a double tap could
            // fall through to the row behind it.
            control.setEnabled(false);
        },
        ui::ControlEvents::touchUpInside);
    cell->contentView()->addSubview(claim);

    driver->doubleTap(*claim);
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(delegate->events.empty()) << "the second tap opened the row under the disabled button";

    // The claim's answer may move the list before the second tap (a refresh
    // brings its header in): that tap lands beside the button, on the row.
    const auto moving = table->cellForRowAtIndexPath({0, 2});
    const auto follow = std::make_shared<ui::Button>(Rect(250, 20, 100, 40));
    follow->addTarget(
        [this, &claims](ui::Control& control) {
            ++claims;
            control.setEnabled(false);
            // Shows the rows 60 points further down in the middle of the double tap, so its second
            // half meets different content than the first.
            table->setContentOffset({0, table->contentOffset().y - 60});
        },
        ui::ControlEvents::touchUpInside);
    moving->contentView()->addSubview(follow);
    // Puts time between the two double taps, so that the next one counts as a new gesture.
    advance(1000);
    driver->doubleTap(*follow);
    EXPECT_EQ(claims, 2);
    EXPECT_TRUE(delegate->events.empty()) << "the second tap of the double tap opened the row";

    advance(1000);
    table->layoutIfNeeded();
    // At x = 60 the tap is well left of the button, which starts at 250: only the button's double
    // tap is held back, not the row's own taps.
    driver->tapAt(rowCenterOnScreen({0, 1}, 60));
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"willSelect 0.1", "didSelect 0.1"}))
        << "the rest of the row still opens";
}

TEST_F(TableViewTest, ATapOnRowsThatCodeIsMovingSelectsNothing) {
    dataSource->sections = {ListDataSource::rows(40)};
    table->setRowHeight(44);
    table->layoutIfNeeded();
    // A refresh brings its header in: the rows slide down under the finger.
    table->setContentOffset({0, -60}, true);
    // Stops part of the way through the animated scroll, so the tap lands while the rows are still
    // moving.
    advance(50);
    driver->tapAt({187, 300});
    EXPECT_TRUE(delegate->events.empty()) << "the finger aimed at a row that had moved on";

    advance(1000);
    table->layoutIfNeeded();
    // With the rows at rest again a tap selects as usual, so the block lasts no longer than the
    // movement.
    driver->tapAt(rowCenterOnScreen({0, 3}));
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"willSelect 0.3", "didSelect 0.3"}));
}

TEST_F(TableViewTest, SwipeRevealsTrailingActionsAndATapRunsOne) {
    dataSource->sections = {ListDataSource::rows(20)};
    table->setRowHeight(60);
    std::vector<std::string> ran;
    delegate->trailingActions = [&](TableView&, const IndexPath&) {
        auto remove = ContextualAction::contextualActionWithStyle(
            ContextualActionStyle::destructive, "Delete",
            [&](ContextualAction&, ui::View&, const ContextualAction::CompletionHandler& done) {
                ran.push_back("Delete");
                // Calling done is what closes the actions again; the test checks below that the
                // row has slid back.
                done(true);
            });
        auto flag = ContextualAction::contextualActionWithStyle(
            ContextualActionStyle::normal, "Flag", [&](ContextualAction& action, ui::View&, const auto& done) {
                // The swiped row is read while the action runs, before done is called, which shows
                // that a handler can still find out which row it is for.
                ran.push_back(action.title() + " " + describeRow(*table->indexPathForSwipedRow()));
                done(true);
            });
        // The order counts: the first action sits at the row's outer edge and is the one a full
        // swipe performs.
        return SwipeActionsConfiguration::configurationWithActions({remove, flag});
    };
    table->layoutIfNeeded();

    // A drag of 130 points to the left that ends without speed, so the actions open because of the
    // distance alone.
    slowDrag(rowCenterOnScreen({0, 3}, 330), rowCenterOnScreen({0, 3}, 200));
    advance(400);
    ASSERT_EQ(table->indexPathForSwipedRow(), (IndexPath{0, 3}));
    const auto actions = ui::TableViewTestAccess::swipeActionsView(*table);
    const double width = actions->preferredWidth();
    EXPECT_DOUBLE_EQ(actions->frame().width(), width) << "released past half way: the actions open fully";
    // The cell slides aside by exactly the width of the actions, leaving neither a gap nor an
    // overlap.
    EXPECT_DOUBLE_EQ(table->cellForRowAtIndexPath({0, 3})->frame().x(), -width);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 0) << "a sideways swipe does not scroll";
    ASSERT_EQ(actions->buttons().size(), 2u);
    EXPECT_GT(actions->buttons()[0]->frame().x(), actions->buttons()[1]->frame().x()) << "the first at the edge";

    // The buttons follow the order of the actions, so the second is Flag.
    driver->tap(*actions->buttons()[1]);
    EXPECT_EQ(ran, (std::vector<std::string>{"Flag 0.3"}));
    advance(400);
    EXPECT_FALSE(table->indexPathForSwipedRow());
    EXPECT_DOUBLE_EQ(table->cellForRowAtIndexPath({0, 3})->frame().x(), 0);
    EXPECT_TRUE(delegate->events.empty()) << "tapping an action selects no row";

    // A swipe across most of the row performs the first action at once.
    driver->drag(rowCenterOnScreen({0, 5}, 370), rowCenterOnScreen({0, 5}, 20), 6, 120);
    advance(400);
    EXPECT_EQ(ran.back(), "Delete");
    EXPECT_FALSE(table->indexPathForSwipedRow());
}

TEST_F(TableViewTest, EditableRowsOfferDeleteAndATapElsewhereClosesWithoutSelecting) {
    dataSource->sections = {ListDataSource::rows(20)};
    // The delegate's hook stays empty, so the Delete action comes from the table itself for rows
    // the data source calls editable.
    dataSource->editable = true;
    table->setRowHeight(60);
    table->layoutIfNeeded();

    slowDrag(rowCenterOnScreen({0, 2}, 330), rowCenterOnScreen({0, 2}, 200));
    advance(400);
    ASSERT_EQ(table->indexPathForSwipedRow(), (IndexPath{0, 2}));
    // Aimed at another row in plain view, which would be selected if no actions were open.
    driver->tapAt(rowCenterOnScreen({0, 8}));
    advance(400);
    EXPECT_FALSE(table->indexPathForSwipedRow());
    EXPECT_TRUE(delegate->events.empty()) << "the tap only closed the actions";

    slowDrag(rowCenterOnScreen({0, 2}, 330), rowCenterOnScreen({0, 2}, 200));
    advance(400);
    const auto actions = ui::TableViewTestAccess::swipeActionsView(*table);
    ASSERT_EQ(actions->actions().size(), 1u);
    EXPECT_EQ(actions->actions()[0]->title(), "Delete");
    EXPECT_EQ(actions->actions()[0]->style(), ContextualActionStyle::destructive);
    // Runs the whole chain: the action calls commitEditingStyle(), which erases the row from the
    // data and then deletes it from the table, leaving 19 of the 20 rows.
    driver->tap(*actions->buttons()[0]);
    advance(400);
    EXPECT_EQ(dataSource->log, (std::vector<std::string>{"commit 0.2"}));
    EXPECT_EQ(table->numberOfRowsInSection(0), 19);
    EXPECT_FALSE(table->indexPathForSwipedRow());
    expectRowsMatchData();
}

TEST_F(TableViewTest, RowsWithoutActionsDoNotSwipe) {
    dataSource->sections = {ListDataSource::rows(20)};
    table->layoutIfNeeded();
    // Longer than the drag that opens the actions in the tests above, so the distance is not what
    // holds the row in place.
    slowDrag(rowCenterOnScreen({0, 2}, 330), rowCenterOnScreen({0, 2}, 150));
    advance(400);
    EXPECT_FALSE(table->indexPathForSwipedRow());
    EXPECT_DOUBLE_EQ(table->cellForRowAtIndexPath({0, 2})->frame().x(), 0);
}

// A cell holding a sideways pager.
class PagerCell : public TableViewCell {
public:
    PagerCell() : TableViewCell(ui::TableViewCellStyle::standard, "pager") {
        pager = std::make_shared<ui::ScrollView>(Rect(0, 0, 375, 200));
        // Three pages, each as wide as the cell, so a settled offset is 0, 375 or 750.
        pager->setContentSize({375 * 3, 200});
        pager->setPagingEnabled(true);
        contentView()->addSubview(pager);
    }
    // A fixed height equal to the pager's, as the table would otherwise not know how much room the
    // pager needs.
    Size sizeThatFits(Size size) const override { return {size.width, 200}; }
    std::shared_ptr<ui::ScrollView> pager;
};

TEST_F(TableViewTest, PagerInsideTheTableScrollsTheWayTheDragGoes) {
    struct PagerSource : ListDataSource {
        std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView,
                                                             const IndexPath& indexPath) override {
            if (indexPath.row != 1) return ListDataSource::cellForRowAtIndexPath(tableView, indexPath);
            // Made once and handed out again on each request, so that the test can reach the pager
            // and its position outlasts a new request for the row.
            if (!pagerCell) pagerCell = std::make_shared<PagerCell>();
            return pagerCell;
        }
        std::shared_ptr<PagerCell> pagerCell;
    };
    auto source = std::make_shared<PagerSource>();
    source->sections = {ListDataSource::rows(40)};
    source->heightOf = [](const IndexPath& indexPath) { return indexPath.row == 1 ? 200.0 : 60.0; };
    // The fixture's pointer is switched as well, so the fixture and the table go on speaking of
    // the same data.
    dataSource = source;
    table->setDataSource(source);
    table->layoutIfNeeded();
    const auto pager = source->pagerCell->pager;
    const Point onPager = rowCenterOnScreen({0, 1}, 300);

    // Mostly sideways, 250 across against 15 down: the pager takes all of it and, past half a
    // page, comes to rest on the second page. The table must not follow the 15.
    slowDrag(onPager, {onPager.x - 250, onPager.y + 15});
    advance(1000);
    EXPECT_DOUBLE_EQ(pager->contentOffset().x, 375);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 0);

    // Mostly upwards from the same spot: now the table scrolls and the pager stays on its page in
    // spite of the 15 sideways.
    slowDrag(onPager, {onPager.x + 15, onPager.y - 200});
    advance(3000);
    EXPECT_DOUBLE_EQ(pager->contentOffset().x, 375);
    EXPECT_GT(table->contentOffset().y, 150);
}

struct HeaderCase {
    TableViewStyle style;
    // Where section 1's header shows with the table scrolled to y.
    double scrolledTo;
    double expectedHeaderY;
};

class TableViewHeaderTest : public TableViewTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(TableViewHeaderTest, PlainHeadersStayPinnedWhileTheirSectionPasses) {
    const HeaderCase& c = GetParam();
    // The table from SetUp() is plain, so it is replaced by one of the case's style.
    makeTable(c.style);
    dataSource->sections.assign(3, ListDataSource::rows(20));
    dataSource->titledHeaders = true;
    delegate->headerHeight = [](int) { return 30.0; };
    table->setRowHeight(44);
    table->layoutIfNeeded();
    // Each section: 30 header + 20 x 44 rows (+ 17.5 footer spacing when grouped).
    table->setContentOffset({0, c.scrolledTo});
    // In a plain table section 1 runs from 910 to 1820. At 500 its header is still in its own
    // place, at 1100 it sticks to the top, and at 1800 the next section pushes it up to 1790. In a
    // grouped table the spacing puts it at 927.5.
    const auto header = table->headerViewForSection(1);
    ASSERT_TRUE(header);
    EXPECT_DOUBLE_EQ(header->frame().y(), c.expectedHeaderY);
    EXPECT_EQ(std::static_pointer_cast<ui::TableViewHeaderFooterView>(header)->textLabel()->text(), "Section 1");
}

INSTANTIATE_TEST_SUITE_P(Styles, TableViewHeaderTest,
                         ::testing::Values(HeaderCase{TableViewStyle::plain, 1100, 1100},
                                           HeaderCase{TableViewStyle::plain, 1800, 1820 - 30},
                                           HeaderCase{TableViewStyle::plain, 500, 910},
                                           HeaderCase{TableViewStyle::grouped, 900, 927.5}));

TEST_F(TableViewTest, HeaderAndFooterHeightsComeFromTheDelegateTheirViewsOrTheStyle) {
    class TallHeader : public ui::TableViewHeaderFooterView {
    public:
        using TableViewHeaderFooterView::TableViewHeaderFooterView;
        Size sizeThatFits(Size size) const override { return {size.width, 57}; }
    };
    class FittingView : public ui::View {
    public:
        Size sizeThatFits(Size size) const override { return {size.width, 120}; }
    };
    dataSource->sections.assign(3, ListDataSource::rows(2));
    table->registerHeaderFooterClass<TallHeader>("tall");
    // Section 0 gets its height from here; the others give none, so that section 1 falls back on
    // its view and section 2 on the style.
    delegate->headerHeight = [](int section) { return section == 0 ? std::optional<double>(30) : std::nullopt; };
    delegate->headerView = [](TableView& tableView, int section) -> std::shared_ptr<ui::View> {
        return section == 1 ? tableView.dequeueReusableHeaderFooterViewWithIdentifier("tall") : nullptr;
    };
    table->setRowHeight(44);
    table->setTableHeaderView(std::make_shared<FittingView>());
    // The header view starts without a size; this call measures it and gives it the 120 it asks
    // for.
    table->sizeTableHeaderViewToFit();
    table->layoutIfNeeded();

    EXPECT_DOUBLE_EQ(table->tableHeaderView()->frame().height(), 120);
    EXPECT_EQ(table->rectForHeaderInSection(0), (Rect{0, 120, 375, 30})) << "the delegate's height";
    EXPECT_DOUBLE_EQ(table->rectForHeaderInSection(1).height(), 57) << "fitted to the delegate's view";
    EXPECT_DOUBLE_EQ(table->rectForHeaderInSection(2).height(), 0) << "plain, nothing to show";
    // The table header, two section headers and six rows: 120 + 30 + 57 + 264 = 471. Section 2
    // adds nothing of its own but its rows.
    EXPECT_DOUBLE_EQ(table->contentSize().height, 120 + 30 + 57 + 6 * 44);
    EXPECT_TRUE(std::dynamic_pointer_cast<TallHeader>(table->headerViewForSection(1)));

    makeTable(TableViewStyle::grouped);
    // The delegate is shared with the new table, so its hooks are emptied to leave the heights to
    // the grouped style.
    delegate->headerHeight = nullptr;
    delegate->headerView = nullptr;
    table->setRowHeight(44);
    table->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(table->rectForHeaderInSection(0).height(), TableView::kGroupedSectionSpacing);
    EXPECT_DOUBLE_EQ(table->rectForFooterInSection(2).height(), TableView::kGroupedSectionSpacing);
}

TEST_F(TableViewTest, LongPressPicksUpARowAndDraggingMovesIt) {
    dataSource->sections = {ListDataSource::rows(20)};
    dataSource->movable = true;
    table->setRowHeight(60);
    table->layoutIfNeeded();
    const auto moving = table->cellForRowAtIndexPath({0, 1});

    const Point start = rowCenterOnScreen({0, 1});
    const Point end = rowCenterOnScreen({0, 4});
    const int finger = nextFinger++;
    dispatcher->dispatch({{finger, TouchPhase::began, start}});
    // The finger rests long enough for a long press; moving sooner would scroll the table instead.
    advance(600);
    ASSERT_EQ(ui::TableViewTestAccess::indexPathForMovingRow(*table), (IndexPath{0, 1}));
    for (int step = 1; step <= 10; ++step) {
        advance(16);
        // Ten steps of 18 points, from the middle of row 1 at 90 to that of row 4 at 270.
        dispatcher->dispatch({{finger, TouchPhase::moved, {start.x, start.y + (end.y - start.y) * step / 10}}});
    }
    EXPECT_DOUBLE_EQ(moving->frame().midY(), end.y) << "the row follows the finger";
    // During the drag rows keep their old numbers: row 4 is still 0.4, but it has slid up into the
    // third place to fill the gap.
    EXPECT_DOUBLE_EQ(table->cellForRowAtIndexPath({0, 4})->frame().y(), 3 * 60) << "rows make room";
    dispatcher->dispatch({{finger, TouchPhase::ended, end}});
    advance(400);

    EXPECT_FALSE(ui::TableViewTestAccess::indexPathForMovingRow(*table));
    EXPECT_EQ(dataSource->log, (std::vector<std::string>{"move 0.1 -> 0.4"}));
    // The same cell now stands for the row's new place, so the move did not replace it with
    // another.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 4}), moving);
    EXPECT_DOUBLE_EQ(moving->frame().y(), 4 * 60);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 0) << "the long press did not scroll";
    expectRowsMatchData();
    EXPECT_TRUE(delegate->events.empty()) << "moving a row selects nothing";
}

TEST_F(TableViewTest, ARowHeldNearTheBottomOrTopEdgeScrollsTheTable) {
    dataSource->sections = {ListDataSource::rows(40)};
    dataSource->movable = true;
    table->setRowHeight(60);
    table->layoutIfNeeded();
    // The furthest the table can scroll: 2400 - 812 = 1588.
    const double maxOffset = 40 * 60 - 812;

    const Point start = rowCenterOnScreen({0, 1});
    const int finger = nextFinger++;
    const auto moveFingerTo = [&](double y) {
        // Each call sets out from the starting point, so it suits only a finger that has not moved
        // yet.
        const double from = start.y;
        for (int step = 1; step <= 10; ++step) {
            advance(16);
            dispatcher->dispatch({{finger, TouchPhase::moved, {start.x, from + (y - from) * step / 10}}});
        }
    };
    dispatcher->dispatch({{finger, TouchPhase::began, start}});
    advance(600);
    ASSERT_EQ(ui::TableViewTestAccess::indexPathForMovingRow(*table), (IndexPath{0, 1}));

    moveFingerTo(790);
    // Only time passes here and no touch is sent, so the scrolling has to run by itself while the
    // finger rests.
    advance(500);
    const double early = table->contentOffset().y;
    EXPECT_GT(early, 0) << "held near the bottom edge, the table scrolls down";
    advance(500);
    const double held = table->contentOffset().y;
    EXPECT_GT(held, early) << "and keeps scrolling while the finger rests";
    // Shows that the table was still on its way when the finger left the edge, and did not just
    // run out of rows.
    EXPECT_LT(held, maxOffset);

    // Away from the edges the scrolling stops, and the row stays under the finger.
    dispatcher->dispatch({{finger, TouchPhase::moved, {start.x, 400}}});
    advance(500);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, held);
    const auto moving = table->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(moving) << "the moving row keeps its cell while out of its place";
    // The finger is at 400 on the screen, which lies at 400 plus the offset in the content.
    EXPECT_DOUBLE_EQ(moving->frame().midY(), 400 + held);

    dispatcher->dispatch({{finger, TouchPhase::ended, {start.x, 400}}});
    advance(400);
    // The place under the finger, worked out from the offset reached: an offset of 500, for
    // instance, would give 900 / 60 = 15.
    const int target = static_cast<int>((400 + held) / 60);
    EXPECT_EQ(dataSource->log, (std::vector<std::string>{"move 0.1 -> 0." + std::to_string(target)}))
        << "dropped on the row that scrolled in under the finger";
    expectRowsMatchData();

    // Near the top edge it scrolls back up, and stops where the content starts.
    const Point again = rowCenterOnScreen({0, target});
    const int second = nextFinger++;
    dispatcher->dispatch({{second, TouchPhase::began, again}});
    advance(600);
    for (int step = 1; step <= 10; ++step) {
        advance(16);
        dispatcher->dispatch({{second, TouchPhase::moved, {again.x, again.y + (10 - again.y) * step / 10}}});
    }
    // Far more time than the way back takes, so the offset would go below zero if the scrolling
    // did not stop at the content's start.
    advance(5000);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 0);
    // Ends the hold, so that the test does not finish with a finger down and a row picked up.
    dispatcher->dispatch({{second, TouchPhase::cancelled, {again.x, 10}}});
    advance(400);
}

struct TableScrollCase {
    TableViewScrollPosition position;
    double expectedOffset;
};

class TableViewScrollTest : public TableViewTest, public ::testing::WithParamInterface<TableScrollCase> {};

TEST_P(TableViewScrollTest, ScrollToRowPutsItWhereAsked) {
    dataSource->sections = {ListDataSource::rows(100)};
    table->setRowHeight(44);
    table->layoutIfNeeded();
    // Row 50 covers 2200 to 2244 and so lies below the view, which now shows 1000 to 1812. For the
    // position none this means the shortest way, which brings the row in at the bottom edge just
    // as bottom does.
    table->setContentOffset({0, 1000});
    table->scrollToRowAtIndexPath({0, 50}, GetParam().position, false);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, GetParam().expectedOffset);
    // The cell must be there as soon as the call returns, without a layout by the test.
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 50}));
}

INSTANTIATE_TEST_SUITE_P(Positions, TableViewScrollTest,
                         ::testing::Values(TableScrollCase{TableViewScrollPosition::top, 2200},
                                           TableScrollCase{TableViewScrollPosition::middle, 2222 - 406},
                                           TableScrollCase{TableViewScrollPosition::bottom, 2244 - 812},
                                           TableScrollCase{TableViewScrollPosition::none, 2244 - 812}));

// A list scrolled down whose rows become fewer (a reload after a filter, a
// deletion) shows its last rows, or its top when all fit, not blank space.
struct ShrinkCase {
    std::string name;
    int rowsAfter;
    bool deleteRows;
    int firstShownRow;
};

class TableViewShrinkTest : public TableViewTest, public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(TableViewShrinkTest, ContentThatShrinksComesBackIntoView) {
    dataSource->sections = {ListDataSource::rows(60)};
    table->setRowHeight(44);
    table->layoutIfNeeded();
    // Puts the offset at 1760, which 60 rows allow (2640 - 812 = 1828) but none of the smaller
    // counts do.
    table->scrollToRowAtIndexPath({0, 40}, TableViewScrollPosition::top, false);
    table->layoutIfNeeded();
    ASSERT_EQ(table->indexPathsForVisibleRows().front().row, 40);

    const ShrinkCase& shrink = GetParam();
    if (shrink.deleteRows) {
        std::vector<IndexPath> gone;
        // Names the rows from the new end up to 59, so for 25 rows left these are the 35 rows from
        // 25 on, including all of those in view.
        for (int row = shrink.rowsAfter; row < 60; ++row) gone.push_back({0, row});
        dataSource->sections = {ListDataSource::rows(shrink.rowsAfter)};
        table->deleteRowsAtIndexPaths(gone, TableViewRowAnimation::none);
    } else {
        // The new texts differ from the old, so a cell left over from before the reload would be
        // noticed.
        dataSource->sections = {ListDataSource::rows(shrink.rowsAfter, "new ")};
        table->reloadData();
    }
    table->layoutIfNeeded();

    const auto rows = table->indexPathsForVisibleRows();
    ASSERT_FALSE(rows.empty()) << "the list shows blank space where it has rows";
    // With 25 rows the content is 1,100 high and the offset falls back to 1100 - 812 = 288, which
    // lies in row 6. Five rows are only 220 high and fit whole, so the list starts at its top.
    EXPECT_EQ(rows.front().row, shrink.firstShownRow);
    EXPECT_EQ(rows.back().row, shrink.rowsAfter - 1);
    expectRowsMatchData();
}

INSTANTIATE_TEST_SUITE_P(
    Shrinks, TableViewShrinkTest,
    ::testing::Values(ShrinkCase{"ReloadedWithFiveRowsShowsRowsOneToFive", 5, false, 0},
                      // 30 rows of 44 are 1,320 high: the last 812 points show.
                      ShrinkCase{"ReloadedWithThirtyRowsShowsTheLastOnes", 30, false, 11},
                      ShrinkCase{"DeletingTheRowsInViewShowsTheLastOnesLeft", 25, true, 6}),
    [](const ::testing::TestParamInfo<ShrinkCase>& info) { return info.param.name; });

TEST_F(TableViewTest, DataLoadsLazilyAndTheTableHoldsItsDataSourceWeakly) {
    dataSource->sections = {ListDataSource::rows(5)};
    table->reloadData();
    EXPECT_EQ(dataSource->cellRequests, 0) << "nothing is asked before the table lays out";
    // Asking for the visible cells makes the table lay out, which is when the five requests
    // counted below are made.
    EXPECT_EQ(table->visibleCells().size(), 5u);
    EXPECT_EQ(dataSource->cellRequests, 5);

    // This was the last strong pointer, so the data source is destroyed here and the table is left
    // without one.
    dataSource.reset();
    table->reloadData();
    EXPECT_TRUE(table->visibleCells().empty()) << "the data source is gone: no rows";
    EXPECT_EQ(table->numberOfSections(), 0);
}

TEST_F(TableViewTest, DequeueWithoutARegisteredCellLogsAndStillGivesACell) {
    std::vector<std::string> errors;
    core::Log::setSink([&](core::LogLevel level, std::string_view, std::string_view message) {
        if (level == core::LogLevel::Error) errors.emplace_back(message);
    });
    // Without an index path an unknown identifier gives no cell, so the caller can make one
    // itself.
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("unknown"), nullptr);
    const auto cell = table->dequeueReusableCellWithIdentifier("unknown", {0, 0});
    core::Log::setSink({});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "unknown");
    // The count covers both calls, so only one of them may log an error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("unknown"), std::string::npos);
}

}  // namespace
