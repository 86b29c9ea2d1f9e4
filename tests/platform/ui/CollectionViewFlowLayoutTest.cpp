/*
 * Checks where a flow layout puts cells, headers and footers, and how it reacts to scrolling,
 * resizing and cells that measure themselves. A small harness joins a layout, a collection view
 * and a data source without a window, and a delegate can answer per item or section. A table of
 * cases compares exact frames and content sizes; the separate tests after it cover rectangle
 * queries, pinned headers, estimated sizes and reflow. Settings go in before frames are asked for,
 * and after a scroll or a resize a layout pass comes before the results are read.
 */
#include "LayoutTestSupport.h"
#include "support/ManualClockTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::CollectionView;
using ui::CollectionViewFlowLayout;
using ui::CollectionViewLayout;
using ui::EdgeInsets;
using ui::IndexPath;
using ui::Rect;
using ui::Size;
using Direction = CollectionViewFlowLayout::ScrollDirection;

constexpr const char* kHeader = CollectionViewFlowLayout::kElementKindSectionHeader;
constexpr const char* kFooter = CollectionViewFlowLayout::kElementKindSectionFooter;

// Cells that measure themselves at the size the source gives their item.
class MeasuredCell : public ui::CollectionViewCell {
public:
    ui::Size sizeThatFits(ui::Size) const override { return measured; }
    ui::Size measured;
};

// Sections of plain items with plain headers and footers; with measured
// sizes, each cell reports the size of its item as the size it needs.
class Items : public ui::CollectionViewDataSource {
public:
    explicit Items(std::vector<int> counts) : counts(std::move(counts)) {}

    int numberOfSections(CollectionView&) override { return static_cast<int>(counts.size()); }
    int numberOfItemsInSection(CollectionView&, int section) override {
        return counts[static_cast<std::size_t>(section)];
    }
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(CollectionView& view,
                                                                   const IndexPath& indexPath) override {
        auto cell = std::static_pointer_cast<MeasuredCell>(view.dequeueReusableCell("cell", indexPath));
        // Dequeued cells can be reused ones, so the size is written again on each request;
        // otherwise a cell could report the size of the item it showed before.
        if (measuredSize) cell->measured = measuredSize(indexPath);
        ++cellsMade;
        return cell;
    }
    std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(CollectionView& view,
                                                                                  const std::string& kind,
                                                                                  const IndexPath& indexPath) override {
        return view.dequeueReusableSupplementaryView(kind, "title", indexPath);
    }

    std::vector<int> counts;
    std::function<Size(const IndexPath&)> measuredSize;
    int cellsMade = 0;
};

// Answers per item and per section where a case asks it to.
class Sizes : public ui::CollectionViewDelegateFlowLayout {
public:
    std::optional<Size> sizeForItemAtIndexPath(CollectionView&, CollectionViewLayout&,
                                               const IndexPath& indexPath) override {
        return item ? item(indexPath) : std::nullopt;
    }
    std::optional<EdgeInsets> insetForSectionAtIndex(CollectionView&, CollectionViewLayout&, int section) override {
        return find(insets, section);
    }
    std::optional<double> minimumLineSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&,
                                                              int section) override {
        return find(lineSpacings, section);
    }
    std::optional<double> minimumInteritemSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&,
                                                                   int section) override {
        return find(interitemSpacings, section);
    }
    std::optional<Size> referenceSizeForHeaderInSection(CollectionView&, CollectionViewLayout&,
                                                        int section) override {
        return find(headers, section);
    }

    std::function<std::optional<Size>(const IndexPath&)> item;
    std::map<int, EdgeInsets> insets;
    std::map<int, double> lineSpacings;
    std::map<int, double> interitemSpacings;
    std::map<int, Size> headers;

private:
    // A section missing from the map gives nullopt, and the layout's own property then applies.
    // With insets holding just section 1, section 0 keeps the layout's section inset.
    template <typename T>
    static std::optional<T> find(const std::map<int, T>& values, int section) {
        const auto found = values.find(section);
        return found == values.end() ? std::nullopt : std::optional<T>(found->second);
    }
};

// A collection view on a flow layout over some items, with no window.
struct Collection {
    // Members are initialised in the order of their declaration, so the layout has to stay
    // declared before the view that is built on it. The classes are registered before the data
    // source is set, because the data source dequeues by those identifiers.
    Collection(Size size, std::vector<int> counts)
        : layout(std::make_shared<CollectionViewFlowLayout>()),
          view(std::make_shared<CollectionView>(Rect({0, 0}, size), layout)),
          items(std::make_shared<Items>(std::move(counts))) {
        view->registerClass<MeasuredCell>("cell");
        view->registerClass<ui::CollectionReusableView>(kHeader, "title");
        view->registerClass<ui::CollectionReusableView>(kFooter, "title");
        view->setDataSource(items);
    }

    // Takes the item first and the section second, the reverse of IndexPath. The attributes are
    // dereferenced unchecked, so the item has to exist.
    Rect item(int item, int section = 0) { return view->layoutAttributesForItemAtIndexPath({section, item})->frame(); }
    std::optional<Rect> supplementary(const char* kind, int section) {
        const auto attributes = view->layoutAttributesForSupplementaryElementOfKind(kind, {section, 0});
        return attributes ? std::optional(attributes->frame()) : std::nullopt;
    }

    std::shared_ptr<CollectionViewFlowLayout> layout;
    std::shared_ptr<CollectionView> view;
    std::shared_ptr<Items> items;
};

struct FlowCase {
    const char* name;
    Size viewSize;
    std::vector<int> counts;
    std::function<void(CollectionViewFlowLayout&, CollectionView&, Sizes&)> configure;
    // Lists just the items worth checking; the others are not compared.
    std::map<IndexPath, Rect> items;
    // Supplementary views by kind and section; nullopt where there is none.
    std::vector<std::tuple<std::string, int, std::optional<Rect>>> supplementary;
    Size contentSize;
};

// googletest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of FlowCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const FlowCase& flowCase, std::ostream* out) { *out << flowCase.name; }

class CollectionFlowLayoutFramesTest : public testing::TestWithParam<FlowCase> {};

TEST_P(CollectionFlowLayoutFramesTest, PlacesItemsAndSupplementaryViews) {
    const FlowCase& flow = GetParam();
    Collection collection(flow.viewSize, flow.counts);
    auto sizes = std::make_shared<Sizes>();
    collection.view->setDelegate(sizes);
    // The delegate is already attached, yet its values are filled in here, so no frame may be
    // asked for before this point. The case without sections has an empty function, and calling
    // that would throw.
    if (flow.configure) flow.configure(*collection.layout, *collection.view, *sizes);

    for (const auto& [indexPath, frame] : flow.items) {
        EXPECT_EQ(collection.item(indexPath.item(), indexPath.section), frame)
            << "item " << indexPath.item() << " of section " << indexPath.section;
    }
    for (const auto& [kind, section, frame] : flow.supplementary) {
        // Comparing optionals settles both questions at once, whether the view exists and where it
        // lies.
        EXPECT_EQ(collection.supplementary(kind.c_str(), section), frame) << kind << " of section " << section;
    }
    EXPECT_EQ(collection.layout->collectionViewContentSize(), flow.contentSize);
}

// Spacing left at its default shows as 10 in the expected frames. In the first case four items
// would need 430 points, so three share a row, and the 75 left over become two gaps of 37.5; seven
// items make three rows, 3 * 50 + 2 * 10 = 170 high. The function at the end turns the case name
// into part of the test name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionFlowLayoutFramesTest,
    testing::Values(
        // 100-wide items, three to a 375-point row: full rows are spread to
        // both edges, the lone last item takes the first column.
        FlowCase{"VerticalGridWraps",
                 {375, 812},
                 {7},
                 [](auto& layout, auto&, auto&) { layout.setItemSize({100, 50}); },
                 {{{0, 0}, Rect(0, 0, 100, 50)},
                  {{0, 1}, Rect(137.5, 0, 100, 50)},
                  {{0, 2}, Rect(275, 0, 100, 50)},
                  {{0, 3}, Rect(0, 60, 100, 50)},
                  {{0, 5}, Rect(275, 60, 100, 50)},
                  {{0, 6}, Rect(0, 120, 100, 50)}},
                 {{kHeader, 0, std::nullopt}},
                 {375, 170}},
        // Tiles sized to fill the row exactly between 15-point margins and gaps.
        FlowCase{"ExactColumnsBetweenInsets",
                 {375, 812},
                 {5},
                 [](auto& layout, auto&, auto&) {
                     // (375 - 30 - 30) / 3 = 105, and three of these plus two gaps and two margins
                     // of 15 make 375 again, so nothing is left to spread. Columns start at 15,
                     // 135 and 255, and rows are 56 + 15 = 71 apart.
                     layout.setItemSize({(375.0 - 30 - 30) / 3, 56});
                     layout.setMinimumLineSpacing(15);
                     layout.setMinimumInteritemSpacing(15);
                     layout.setSectionInset({0, 15, 0, 15});
                 },
                 {{{0, 0}, Rect(15, 0, 105, 56)},
                  {{0, 2}, Rect(255, 0, 105, 56)},
                  {{0, 3}, Rect(15, 71, 105, 56)},
                  {{0, 4}, Rect(135, 71, 105, 56)}},
                 {},
                 {375, 127}},
        // A row that is not full keeps the minimum spacing from the left.
        FlowCase{"ShortSingleRowStartsAtTheLeft",
                 {375, 812},
                 {2},
                 [](auto& layout, auto&, auto&) { layout.setItemSize({100, 50}); },
                 {{{0, 0}, Rect(0, 0, 100, 50)}, {{0, 1}, Rect(110, 0, 100, 50)}},
                 {},
                 {375, 50}},
        FlowCase{"LoneItemIsCentred",
                 {375, 812},
                 {1},
                 [](auto& layout, auto&, auto&) { layout.setItemSize({100, 40}); },
                 {{{0, 0}, Rect(137.5, 0, 100, 40)}},
                 {},
                 {375, 40}},
        // Columns fill downwards and line up to the right; a header spans the height.
        FlowCase{"HorizontalColumns",
                 {300, 120},
                 {5},
                 [](auto& layout, auto&, auto&) {
                     // Two items of 50 fit the height of 120, and the 20 left over goes between
                     // them, so the second starts at 70. Line spacing now separates columns: the
                     // second one starts at 40 + 50 + 10 = 100.
                     layout.setScrollDirection(Direction::horizontal);
                     layout.setItemSize({50, 50});
                     // Just the width counts when scrolling sideways: the 999 gives way to the
                     // view's height of 120.
                     layout.setHeaderReferenceSize({40, 999});
                 },
                 {{{0, 0}, Rect(40, 0, 50, 50)},
                  {{0, 1}, Rect(40, 70, 50, 50)},
                  {{0, 2}, Rect(100, 0, 50, 50)},
                  {{0, 4}, Rect(160, 0, 50, 50)}},
                 {{kHeader, 0, Rect(0, 0, 40, 120)}},
                 {210, 120}},
        // A horizontal strip of chips one to a column, centred in its height,
        // with the content inset taken off the height it fills.
        FlowCase{"HorizontalStripCentresChips",
                 {375, 45},
                 {3},
                 [](auto& layout, auto& view, auto&) {
                     layout.setScrollDirection(Direction::horizontal);
                     layout.setItemSize({60, 24});
                     layout.setMinimumLineSpacing(20);
                     // The top inset leaves 45 - 5 = 40, where a second chip doesn't fit and a
                     // single one sits at (40 - 24) / 2 = 8. The side insets are not part of the
                     // content width, 3 * 60 + 2 * 20 = 220.
                     view.setContentInset({5, 15, 0, 15});
                 },
                 {{{0, 0}, Rect(0, 8, 60, 24)}, {{0, 2}, Rect(160, 8, 60, 24)}},
                 {},
                 {220, 40}},
        FlowCase{"SectionInsetsAndSpacings",
                 {200, 400},
                 {3},
                 [](auto& layout, auto&, auto&) {
                     layout.setItemSize({80, 40});
                     layout.setSectionInset({10, 15, 20, 15});
                     layout.setMinimumLineSpacing(5);
                     // Between the margins there are 170 points. Two items and the minimum of 7.5
                     // take 167.5, so they fit, and the actual gap grows to 10, which puts the
                     // second item at 105. The height is 10 + 40 + 5 + 40 + 20 = 115.
                     layout.setMinimumInteritemSpacing(7.5);
                 },
                 {{{0, 0}, Rect(15, 10, 80, 40)}, {{0, 1}, Rect(105, 10, 80, 40)}, {{0, 2}, Rect(15, 55, 80, 40)}},
                 {},
                 {200, 115}},
        FlowCase{"HeadersAndFootersAroundEachSection",
                 {320, 600},
                 {2, 2},
                 [](auto& layout, auto&, auto&) {
                     layout.setItemSize({100, 50});
                     layout.setSectionInset({5, 0, 5, 0});
                     // The zero width is not used: headers and footers span the view's 320. A
                     // section takes 30 + 5 + 50 + 5 + 20 = 110, so the second one starts there.
                     layout.setHeaderReferenceSize({0, 30});
                     layout.setFooterReferenceSize({0, 20});
                 },
                 {{{0, 0}, Rect(0, 35, 100, 50)}, {{0, 1}, Rect(110, 35, 100, 50)}, {{1, 0}, Rect(0, 145, 100, 50)}},
                 {{kHeader, 0, Rect(0, 0, 320, 30)},
                  {kFooter, 0, Rect(0, 90, 320, 20)},
                  {kHeader, 1, Rect(0, 110, 320, 30)},
                  {kFooter, 1, Rect(0, 200, 320, 20)}},
                 {320, 220}},
        // Sizes, insets, spacings and headers from the delegate, per item and
        // section; items of a row sit centred in its height.
        FlowCase{"DelegateSizesPerItemAndSection",
                 {200, 600},
                 {4, 1},
                 [](auto& layout, auto&, auto& sizes) {
                     // The delegate overrides both values for both sections, so a 10-point item or
                     // a 99-point gap in the result would mean that its answer was ignored.
                     layout.setItemSize({10, 10});
                     layout.setMinimumLineSpacing(99);
                     sizes.item = [](const IndexPath& path) -> std::optional<Size> {
                         if (path.section == 1) return Size{60, 60};
                         // Items 0 and 1 share a row: 40 + 80 in 200 leaves a gap of 80, so item 1
                         // starts at 120, and the lower item 0 sits at (40 - 20) / 2 = 10. Items 2
                         // and 3 are too wide to share and are centred alone, at 40 and 20. The
                         // array needs an entry for each item of section 0.
                         const Size firstSection[] = {{40, 20}, {80, 40}, {120, 30}, {160, 30}};
                         return firstSection[path.item()];
                     };
                     sizes.lineSpacings = {{0, 10}, {1, 10}};
                     sizes.insets = {{1, {5, 10, 5, 10}}};
                     // Section 0 ends at 120, this header takes 25, and the top inset of 5 puts
                     // the item at 150. Section 0 has no header, since neither the delegate nor
                     // the layout gives it a size.
                     sizes.headers = {{1, {0, 25}}};
                 },
                 {{{0, 0}, Rect(0, 10, 40, 20)},
                  {{0, 1}, Rect(120, 0, 80, 40)},
                  {{0, 2}, Rect(40, 50, 120, 30)},
                  {{0, 3}, Rect(20, 90, 160, 30)},
                  {{1, 0}, Rect(70, 150, 60, 60)}},
                 {{kHeader, 0, std::nullopt}, {kHeader, 1, Rect(0, 120, 200, 25)}},
                 {200, 215}},
        FlowCase{"NoSectionsNoContent", {200, 600}, {}, {}, {}, {{kHeader, 0, std::nullopt}}, {200, 0}}),
    [](const testing::TestParamInfo<FlowCase>& flowCase) { return std::string(flowCase.param.name); });

TEST(CollectionFlowLayoutTest, ElementsInRectAreThoseThatMeetIt) {
    Collection collection({375, 812}, {30, 30});
    collection.layout->setItemSize({100, 50});
    collection.layout->setHeaderReferenceSize({0, 40});
    collection.view->layoutIfNeeded();

    // Rows of three, 60 points apart after a 40-point header: the last row of
    // section 0 spans 580..630, section 1's header 630..670 and its first row 670..720.
    const auto attributes = collection.layout->layoutAttributesForElementsInRect(Rect(0, 570, 375, 110));
    // The row before, 520 to 570, merely touches the rectangle at 570 and is not among the
    // results. Cells carry no element kind, so "cell" stands in for it.
    std::vector<std::pair<std::string, IndexPath>> found;
    for (const auto& element : attributes) {
        found.emplace_back(element.representedElementKind().value_or("cell"), element.indexPath());
    }
    const std::vector<std::pair<std::string, IndexPath>> expected = {
        {"cell", {0, 27}}, {"cell", {0, 28}}, {"cell", {0, 29}}, {kHeader, {1, 0}},
        {"cell", {1, 0}},  {"cell", {1, 1}},  {"cell", {1, 2}}};
    // Order is compared too: the header has to come ahead of the cells of its section.
    EXPECT_EQ(found, expected);
}

TEST(CollectionFlowLayoutTest, PinnedHeaderStaysAtTheTopUntilItsSectionLeaves) {
    // Section 0: header 0..30, five rows 30..320, 20 inset below: it ends at 340.
    Collection collection({375, 200}, {15, 15});
    collection.layout->setItemSize({100, 50});
    collection.layout->setHeaderReferenceSize({0, 30});
    collection.layout->setSectionInset({0, 0, 20, 0});
    collection.layout->setSectionHeadersPinToVisibleBounds(true);

    struct Step {
        double offset;
        double header0;
        double header1;
    };
    // At 100 the first header sticks to the offset. At 320 it would run into the next section, so
    // it stops at its section's end less its own height, 340 - 30 = 310, and stays there. At 400
    // the second header, which belongs at 340, is pinned in turn.
    for (const Step step : {Step{0, 0, 340}, Step{100, 100, 340}, Step{320, 310, 340}, Step{400, 310, 400}}) {
        collection.view->setContentOffset({0, step.offset});
        collection.view->layoutIfNeeded();
        EXPECT_EQ(collection.supplementary(kHeader, 0)->y(), step.header0) << "offset " << step.offset;
        EXPECT_EQ(collection.supplementary(kHeader, 1)->y(), step.header1) << "offset " << step.offset;
    }
    // The pinned header is shown over the cells that pass under it.
    const auto header = collection.view->supplementaryViewForElementKind(kHeader, {1, 0});
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->frame(), Rect(0, 400, 375, 30));
    const auto& subviews = collection.view->subviews();
    // Later subviews are drawn over earlier ones, so the header's index has to be higher than that
    // of any visible cell.
    const auto headerAt = std::find(subviews.begin(), subviews.end(), header) - subviews.begin();
    for (const auto& cell : collection.view->visibleCells()) {
        EXPECT_LT(std::find(subviews.begin(), subviews.end(), cell) - subviews.begin(), headerAt);
    }
}

TEST(CollectionFlowLayoutTest, EstimatedItemsTakeTheSizeTheirCellsMeasure) {
    // Cells need the full width and a height that grows with the item.
    Collection collection({300, 400}, {20});
    collection.layout->setEstimatedItemSize({300, 100});
    collection.layout->setMinimumLineSpacing(0);
    collection.items->measuredSize = [](const IndexPath& path) { return Size{300, 40.0 + path.item()}; };
    collection.view->layoutIfNeeded();

    // Measured items stack at their own heights; the rest keep the estimate
    // until they show.
    double top = 0;
    const auto visible = collection.view->indexPathsForVisibleItems();
    ASSERT_FALSE(visible.empty());
    for (const auto& path : visible) {
        EXPECT_EQ(collection.item(path.item()), Rect(0, top, 300, 40.0 + path.item()));
        EXPECT_EQ(collection.view->cellForItemAtIndexPath(path)->frame(), collection.item(path.item()));
        top += 40.0 + path.item();
    }
    EXPECT_EQ(visible.back().item(), 9);  // items 0..8 take 396 points
    EXPECT_EQ(collection.item(10).height(), 100);
    // Items 0 to 9 take 396 + 49 = 445, and the ten unmeasured ones count 100 each, which makes
    // 1445.
    EXPECT_EQ(collection.layout->collectionViewContentSize().height, top + 10 * 100.0);

    // Scrolling to the end measures the rest.
    collection.view->setContentOffset({0, 1200});
    collection.view->layoutIfNeeded();
    // Measuring during the last layout can change the content height, so the end is worked out
    // from the current value, less the view's own 400.
    collection.view->setContentOffset({0, collection.layout->collectionViewContentSize().height - 400});
    collection.view->layoutIfNeeded();
    EXPECT_EQ(collection.item(19).height(), 59);

    // A reload forgets what was measured.
    collection.view->reloadData();
    EXPECT_EQ(collection.item(19).height(), 100);
}

// A chip laid out by constraints: a badge inset on every side, its size set
// per item as a title's would be.
class ChipCell : public ui::CollectionViewCell {
public:
    static constexpr double kInsetX = 12, kInsetY = 8;

    ChipCell() {
        ui::View& content = *contentView();
        badge = std::make_shared<layout_test::ContentView>();
        // Has to be off before the constraints go in, or those derived from the badge's
        // autoresizing mask would conflict with them.
        ui::setTranslatesAutoresizingMaskIntoConstraints(*badge, false);
        content.addSubview(badge);
        // The badge is already a subview, since a constraint needs its two views in one hierarchy.
        // The constants are added to the content's edge, hence the minus signs at bottom and
        // right. Pinning all four sides makes the cell's size follow from the badge: a badge of 30
        // by 14 gives 54 by 30.
        ui::LayoutConstraint::activate({
            ui::topAnchor(*badge).constraintEqualTo(ui::topAnchor(content), kInsetY),
            ui::bottomAnchor(*badge).constraintEqualTo(ui::bottomAnchor(content), -kInsetY),
            ui::leftAnchor(*badge).constraintEqualTo(ui::leftAnchor(content), kInsetX),
            ui::rightAnchor(*badge).constraintEqualTo(ui::rightAnchor(content), -kInsetX),
        });
    }
    std::shared_ptr<layout_test::ContentView> badge;
};

TEST(CollectionFlowLayoutTest, EstimatedItemsOfConstrainedCellsTakeTheSizeOfTheirConstraints) {
    struct Chips : ui::CollectionViewDataSource {
        int numberOfItemsInSection(CollectionView&, int) override { return 40; }
        std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(CollectionView& view,
                                                                       const IndexPath& indexPath) override {
            auto cell = std::static_pointer_cast<ChipCell>(view.dequeueReusableCell("chip", indexPath));
            cell->badge->setContentSize(badgeSize(indexPath.item()));
            return cell;
        }
        // Item 7 gives 30 + 17 * 1 = 47 by 14 + 4 * 1 = 18, so its chip is 71 by 34. The cells and
        // the expectations share this formula.
        static Size badgeSize(int item) { return {30.0 + 17 * (item % 6), 14.0 + 4 * (item % 3)}; }
    };
    auto layout = std::make_shared<CollectionViewFlowLayout>();
    // No chip comes out at this size, the widths being 54, 71, 88, 105, 122 or 139, so a matching
    // frame later can't be a leftover estimate.
    layout->setEstimatedItemSize({80, 40});
    layout->setMinimumInteritemSpacing(8);
    layout->setMinimumLineSpacing(8);
    auto view = std::make_shared<CollectionView>(Rect(0, 0, 375, 600), layout);
    view->registerClass<ChipCell>("chip");
    auto chips = std::make_shared<Chips>();
    view->setDataSource(chips);
    view->layoutIfNeeded();

    const auto visible = view->indexPathsForVisibleItems();
    // With no visible items the loop below would pass without testing anything.
    ASSERT_GT(visible.size(), 10u);
    for (const auto& path : visible) {
        SCOPED_TRACE(path.item());
        const Size badge = Chips::badgeSize(path.item());
        const Size chip{badge.width + 2 * ChipCell::kInsetX, badge.height + 2 * ChipCell::kInsetY};
        EXPECT_EQ(view->layoutAttributesForItemAtIndexPath(path)->frame().size, chip);
        const auto cell = std::static_pointer_cast<ChipCell>(view->cellForItemAtIndexPath(path));
        EXPECT_EQ(cell->frame().size, chip);
        cell->layoutIfNeeded();
        layout_test::expectFrame(*cell->contentView(), {0, 0, chip.width, chip.height});
        layout_test::expectFrame(*cell->badge, {ChipCell::kInsetX, ChipCell::kInsetY, badge.width, badge.height});
    }
    // Chips of their own widths share lines: more than one starts at the left edge, but not every one.
    const auto atLeftEdge = std::count_if(visible.begin(), visible.end(), [&](const IndexPath& path) {
        return view->layoutAttributesForItemAtIndexPath(path)->frame().x() == 0;
    });
    EXPECT_GT(atLeftEdge, 1);
    EXPECT_LT(static_cast<std::size_t>(atLeftEdge), visible.size() / 2);
}

TEST(CollectionFlowLayoutTest, ResizingAcrossTheScrollDirectionReflowsTheLines) {
    Collection collection({375, 600}, {6});
    collection.layout->setItemSize({100, 50});
    collection.view->layoutIfNeeded();
    EXPECT_EQ(collection.item(3), Rect(0, 60, 100, 50));

    collection.view->setFrame(Rect(0, 0, 220, 600));
    collection.view->layoutIfNeeded();
    // At 220 wide two items fit a row, 100 + 10 + 100 = 210, so item 3 goes from first to second
    // in the second row, and the gap grows to 20. Six items now take three rows, 170 high. The
    // test requests no invalidation; the new width has to bring it about.
    EXPECT_EQ(collection.item(3), Rect(120, 60, 100, 50));
    EXPECT_EQ(collection.layout->collectionViewContentSize(), (Size{220, 170}));
}

}  // namespace
