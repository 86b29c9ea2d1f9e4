#include "ControlTestSupport.h"
#include "core/Log.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/collection/CollectionViewUpdate.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::CollectionView;
using ui::CollectionViewFlowLayout;
using ui::IndexPath;
using ui::Point;
using ui::Rect;
using ui::Size;
using Position = CollectionView::ScrollPosition;

std::string name(const IndexPath& path) { return std::to_string(path.section) + "." + std::to_string(path.item()); }

// A cell showing the title of its item.
class TitleCell : public ui::CollectionViewCell {
public:
    void prepareForReuse() override {
        CollectionViewCell::prepareForReuse();
        title.clear();
    }
    std::string title;
};

// Sections of titled items, and a log of what the collection view tells.
class Model : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    int numberOfSections(CollectionView&) override { return static_cast<int>(sections.size()); }
    int numberOfItemsInSection(CollectionView&, int section) override {
        return static_cast<int>(sections[static_cast<std::size_t>(section)].size());
    }
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(CollectionView& view,
                                                                   const IndexPath& indexPath) override {
        auto cell = std::static_pointer_cast<TitleCell>(view.dequeueReusableCell("cell", indexPath));
        cell->title = sections[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.item())];
        return cell;
    }

    void didHighlightItemAtIndexPath(CollectionView&, const IndexPath& path) override {
        events.push_back("highlight " + name(path));
    }
    void didUnhighlightItemAtIndexPath(CollectionView&, const IndexPath& path) override {
        events.push_back("unhighlight " + name(path));
    }
    bool shouldSelectItemAtIndexPath(CollectionView&, const IndexPath& path) override {
        return !refused.contains(path);
    }
    void didSelectItemAtIndexPath(CollectionView&, const IndexPath& path) override {
        events.push_back("select " + name(path));
    }
    void didDeselectItemAtIndexPath(CollectionView&, const IndexPath& path) override {
        events.push_back("deselect " + name(path));
    }

    static std::vector<std::string> titled(int count, const std::string& prefix = "item ") {
        std::vector<std::string> titles;
        for (int i = 0; i < count; ++i) titles.push_back(prefix + std::to_string(i));
        return titles;
    }

    std::vector<std::vector<std::string>> sections;
    std::set<IndexPath> refused;
    std::vector<std::string> events;
};

// A screen with a collection view of one column of full-width rows, 50
// high and 60 apart, 300 points of it showing.
class CollectionViewTest : public ui::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        model = std::make_shared<Model>();
        model->sections = {Model::titled(100)};
        layout = std::make_shared<CollectionViewFlowLayout>();
        layout->setItemSize({375, 50});
        collection = std::make_shared<CollectionView>(Rect(0, 100, 375, 300), layout);
        collection->registerCell("cell", [this] {
            ++cellsMade;
            return std::make_shared<TitleCell>();
        });
        collection->setDataSource(model);
        collection->setDelegate(model);
        show(collection);
    }

    void TearDown() override {
        collection.reset();
        ScreenTest::TearDown();
    }

    // Lets the clock run in frames, laying the screen out after each.
    void runFrames(int64_t ms) {
        for (int64_t elapsed = 0; elapsed < ms; elapsed += 16) {
            advance(16);
            screen->layoutIfNeeded();
        }
    }

    std::shared_ptr<TitleCell> cell(int item, int section = 0) {
        return std::static_pointer_cast<TitleCell>(collection->cellForItemAtIndexPath({section, item}));
    }

    // The items whose frames meet the bounds, by the layout.
    std::vector<IndexPath> itemsInBounds() {
        std::vector<IndexPath> items;
        for (const auto& attributes : layout->layoutAttributesForElementsInRect(collection->bounds())) {
            if (attributes.frame().intersects(collection->bounds())) items.push_back(attributes.indexPath());
        }
        return items;
    }

    std::size_t cellSubviews() {
        return static_cast<std::size_t>(std::count_if(
            collection->subviews().begin(), collection->subviews().end(),
            [](const auto& view) { return dynamic_cast<ui::CollectionViewCell*>(view.get()) != nullptr; }));
    }

    std::shared_ptr<Model> model;
    std::shared_ptr<CollectionViewFlowLayout> layout;
    std::shared_ptr<CollectionView> collection;
    int cellsMade = 0;
};

std::vector<IndexPath> items(int first, int last, int section = 0) {
    std::vector<IndexPath> paths;
    for (int item = first; item <= last; ++item) paths.push_back({section, item});
    return paths;
}

// Scrolling and reuse

TEST_F(CollectionViewTest, OnlyTheCellsInTheBoundsLiveWhileScrolling) {
    EXPECT_EQ(collection->indexPathsForVisibleItems(), items(0, 4));
    EXPECT_EQ(cellSubviews(), 5u);

    // A flick up: the content coasts on the clock for well over a screen.
    driver->drag({187, 380}, {187, 180}, 10, 100);
    std::size_t mostShown = 0;
    for (int frame = 0; frame < 300; ++frame) {
        runFrames(16);
        const auto visible = collection->indexPathsForVisibleItems();
        ASSERT_EQ(visible, itemsInBounds()) << "offset " << collection->contentOffset().y;
        EXPECT_EQ(cellSubviews(), visible.size());
        for (const auto& path : visible) {
            EXPECT_EQ(cell(path.item())->title, "item " + std::to_string(path.item()));
            EXPECT_EQ(cell(path.item())->frame(), layout->layoutAttributesForItemAtIndexPath(path)->frame());
        }
        mostShown = std::max(mostShown, visible.size());
    }
    EXPECT_FALSE(collection->isDecelerating());
    EXPECT_GT(collection->contentOffset().y, 1000);
    // Cells scrolled away were used again: never more made than showed at once.
    EXPECT_EQ(mostShown, 6u);
    EXPECT_LE(cellsMade, 6);
}

TEST_F(CollectionViewTest, AReloadWithFewerItemsShowsThemInsteadOfBlankSpace) {
    collection->setContentOffset({0, 3000});
    screen->layoutIfNeeded();
    ASSERT_EQ(collection->indexPathsForVisibleItems().front().item(), 50);

    model->sections = {Model::titled(3, "chip ")};
    collection->reloadData();
    screen->layoutIfNeeded();
    EXPECT_EQ(collection->contentOffset().y, 0);
    EXPECT_EQ(collection->indexPathsForVisibleItems(), items(0, 2));
    EXPECT_EQ(cell(0)->title, "chip 0");
}

TEST_F(CollectionViewTest, ReusedCellsArePreparedAndDequeuingNeedsARegistration) {
    const auto first = cell(0);
    collection->setContentOffset({0, 600});
    screen->layoutIfNeeded();
    EXPECT_EQ(collection->cellForItemAtIndexPath({0, 0}), nullptr);
    // The first row's cell shows a row that came in, with that row's title only.
    const auto visible = collection->visibleCells();
    EXPECT_NE(std::find(visible.begin(), visible.end(), first), visible.end());
    EXPECT_EQ(first->title, "item " + std::to_string(collection->indexPathForCell(*first)->item()));

    EXPECT_THROW(collection->dequeueReusableCell("unknown", {0, 0}), std::invalid_argument);
}

TEST_F(CollectionViewTest, PointsFindTheItemsUnderThem) {
    EXPECT_EQ(collection->indexPathForItemAtPoint({10, 10}), (IndexPath{0, 0}));
    EXPECT_EQ(collection->indexPathForItemAtPoint({370, 125}), (IndexPath{0, 2}));
    // The gap between rows and beyond the last one hold none.
    EXPECT_EQ(collection->indexPathForItemAtPoint({10, 55}), std::nullopt);
    EXPECT_EQ(collection->indexPathForItemAtPoint({10, 6000}), std::nullopt);
    // Items that do not show are found too.
    EXPECT_EQ(collection->indexPathForItemAtPoint({10, 5945}), (IndexPath{0, 99}));
}

TEST_F(CollectionViewTest, ReleasedDataSourceLeavesTheCollectionEmpty) {
    model.reset();
    collection->reloadData();
    screen->layoutIfNeeded();
    EXPECT_TRUE(collection->visibleCells().empty());
    EXPECT_EQ(collection->numberOfSections(), 0);
}

struct ScrollCase {
    const char* name;
    int item;
    Position position;
    bool animated;
    double offset;
};

void PrintTo(const ScrollCase& scroll, std::ostream* out) { *out << scroll.name; }

class CollectionScrollToItemTest : public CollectionViewTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(CollectionScrollToItemTest, PutsTheItemWhereAsked) {
    // 20 points under a bar at the top, 10 over one at the bottom: 270 show.
    collection->setContentInset({20, 0, 10, 0});
    screen->layoutIfNeeded();
    ASSERT_EQ(collection->contentOffset().y, -20);

    collection->scrollToItem({0, GetParam().item}, GetParam().position, GetParam().animated);
    if (GetParam().animated) {
        EXPECT_TRUE(collection->isScrollAnimating());
        runFrames(400);
    }
    EXPECT_EQ(collection->contentOffset().y, GetParam().offset);
    screen->layoutIfNeeded();
    const auto visible = collection->indexPathsForVisibleItems();
    EXPECT_NE(std::find(visible.begin(), visible.end(), IndexPath{0, GetParam().item}), visible.end());
}

// Item 10 spans 600..650.
INSTANTIATE_TEST_SUITE_P(Cases, CollectionScrollToItemTest,
                         testing::Values(ScrollCase{"Top", 10, Position::top, false, 580},
                                         ScrollCase{"Centred", 10, Position::centeredVertically, false, 470},
                                         ScrollCase{"Bottom", 10, Position::bottom, false, 360},
                                         ScrollCase{"JustVisible", 10, Position::none, false, 360},
                                         ScrollCase{"Animated", 10, Position::top, true, 580},
                                         ScrollCase{"FirstStopsAtTheInset", 0, Position::top, false, -20},
                                         ScrollCase{"LastStopsAtTheEnd", 99, Position::top, false, 5700}),
                         [](const testing::TestParamInfo<ScrollCase>& scroll) { return std::string(scroll.param.name); });

// A banner strip of full-width pages that scrolls sideways.
class CollectionPagingTest : public ui::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        model = std::make_shared<Model>();
        model->sections = {Model::titled(5, "page ")};
        auto layout = std::make_shared<CollectionViewFlowLayout>();
        layout->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::horizontal);
        layout->setItemSize({345, 150});
        layout->setMinimumLineSpacing(0);
        banner = std::make_shared<CollectionView>(Rect(15, 100, 345, 150), layout);
        banner->registerClass<TitleCell>("cell");
        banner->setPagingEnabled(true);
        banner->setDataSource(model);
        show(banner);
    }

    void TearDown() override {
        banner.reset();
        ScreenTest::TearDown();
    }

    void settle() {
        for (int frame = 0; frame < 150; ++frame) {
            advance(16);
            screen->layoutIfNeeded();
        }
    }

    std::shared_ptr<Model> model;
    std::shared_ptr<CollectionView> banner;
};

struct PageCase {
    const char* name;
    double distance;
    int64_t durationMs;
    int page;
};

void PrintTo(const PageCase& page, std::ostream* out) { *out << page.name; }

class CollectionPagingSettleTest : public CollectionPagingTest, public testing::WithParamInterface<PageCase> {};

TEST_P(CollectionPagingSettleTest, ContentComesToRestOnAPage) {
    const Point start{300, 175};
    driver->drag(start, {start.x - GetParam().distance, start.y}, 10, GetParam().durationMs);
    settle();
    EXPECT_EQ(banner->contentOffset().x, GetParam().page * 345.0);
    EXPECT_EQ(banner->indexPathsForVisibleItems(), items(GetParam().page, GetParam().page));
}

INSTANTIATE_TEST_SUITE_P(Cases, CollectionPagingSettleTest,
                         testing::Values(PageCase{"SlowShortDragReturns", 100, 1000, 0},
                                         PageCase{"SlowDragPastHalfwayTurns", 230, 1000, 1},
                                         PageCase{"QuickFlickTurnsOnePage", 60, 50, 1},
                                         PageCase{"DragTowardsTheStartStays", -120, 400, 0}),
                         [](const testing::TestParamInfo<PageCase>& page) { return std::string(page.param.name); });

TEST_F(CollectionPagingTest, ScrollingToAnItemCentredShowsItsPage) {
    banner->scrollToItem({0, 3}, Position::centeredHorizontally, false);
    screen->layoutIfNeeded();
    EXPECT_EQ(banner->contentOffset().x, 3 * 345.0);
    ASSERT_EQ(banner->indexPathsForVisibleItems(), items(3, 3));
    EXPECT_EQ(std::static_pointer_cast<TitleCell>(banner->visibleCells().front())->title, "page 3");
}

// Selection

// A layout of the collection's own: cards in a row, kStride apart, each as
// far from the middle of what shows as it is smaller and fainter, and the
// content comes to rest with a card in the middle.
class CarouselLayout : public ui::CollectionViewLayout {
public:
    static constexpr double kCard = 200, kStride = 220;

    void prepareLayout() override {
        ++preparations;
        const auto view = collectionView();
        count = view->numberOfItemsInSection(0);
        bounds = view->bounds();
    }
    Size collectionViewContentSize() const override {
        return {bounds.width() + (count - 1) * kStride, bounds.height()};
    }
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const Rect& rect) const override {
        std::vector<ui::CollectionViewLayoutAttributes> all;
        for (int item = 0; item < count; ++item) {
            auto attributes = *layoutAttributesForItemAtIndexPath({0, item});
            if (attributes.frame().intersects(rect)) all.push_back(attributes);
        }
        return all;
    }
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
        const IndexPath& indexPath) const override {
        if (indexPath.section != 0 || indexPath.item() < 0 || indexPath.item() >= count) return std::nullopt;
        auto attributes = ui::CollectionViewLayoutAttributes::forCell(indexPath);
        attributes.setFrame({(bounds.width() - kCard) / 2 + indexPath.item() * kStride, 20, kCard, bounds.height() - 40});
        const double distance = std::abs(attributes.center().x - bounds.midX());
        const double scale = std::max(0.8, 1 - distance / (5 * kStride));
        attributes.setTransform(ui::AffineTransform::makeScale(scale, scale));
        attributes.setAlpha(std::max(0.5, 1 - distance / (2 * kStride)));
        return attributes;
    }
    bool shouldInvalidateLayoutForBoundsChange(const Rect&) const override { return true; }
    Point targetContentOffsetForProposedContentOffset(Point proposed, Point) const override {
        const double card = std::clamp(std::round(proposed.x / kStride), 0.0, count - 1.0);
        return {card * kStride, proposed.y};
    }

    int count = 0;
    Rect bounds;
    int preparations = 0;
};

TEST_F(CollectionViewTest, CustomLayoutPlacesTheCellsAndStopsTheContentWhereItSays) {
    auto carousel = std::make_shared<CarouselLayout>();
    collection->removeFromSuperview();
    collection = std::make_shared<CollectionView>(Rect(0, 100, 375, 200), carousel);
    collection->registerClass<TitleCell>("cell");
    model->sections = {Model::titled(10)};
    collection->setDataSource(model);
    show(collection);

    EXPECT_EQ(collection->contentSize(), (Size{375 + 9 * CarouselLayout::kStride, 200}));
    const auto expectCellsFollowTheLayout = [&] {
        screen->layoutIfNeeded();
        const auto visible = collection->indexPathsForVisibleItems();
        ASSERT_FALSE(visible.empty());
        for (const auto& path : visible) {
            SCOPED_TRACE(name(path));
            const auto attributes = *carousel->layoutAttributesForItemAtIndexPath(path);
            EXPECT_EQ(cell(path.item())->center(), attributes.center());
            EXPECT_EQ(cell(path.item())->transform(), attributes.transform());
            EXPECT_DOUBLE_EQ(cell(path.item())->alpha(), attributes.alpha());
        }
    };
    expectCellsFollowTheLayout();
    EXPECT_EQ(collection->indexPathsForVisibleItems(), items(0, 1));
    EXPECT_DOUBLE_EQ(cell(0)->alpha(), 1);
    EXPECT_LT(cell(1)->alpha(), 1);

    // Scrolling asks the layout again: halfway, the two cards are alike.
    const int preparations = carousel->preparations;
    collection->setContentOffset({CarouselLayout::kStride / 2, 0});
    expectCellsFollowTheLayout();
    EXPECT_GT(carousel->preparations, preparations);
    EXPECT_DOUBLE_EQ(cell(0)->alpha(), cell(1)->alpha());

    // A flick comes to rest with a card in the middle, not where it would have coasted to.
    collection->setContentOffset({0, 0});
    screen->layoutIfNeeded();
    driver->drag({300, 200}, {180, 200}, 6, 60);
    runFrames(8000);
    const double offset = collection->contentOffset().x;
    EXPECT_GT(offset, 0);
    EXPECT_DOUBLE_EQ(std::fmod(offset, CarouselLayout::kStride), 0);
    const int middle = static_cast<int>(offset / CarouselLayout::kStride);
    expectCellsFollowTheLayout();
    EXPECT_DOUBLE_EQ(cell(middle)->alpha(), 1);
}

TEST_F(CollectionViewTest, TapsHighlightAndSelectTheItem) {
    ASSERT_TRUE(driver->tap(*cell(2)));
    EXPECT_EQ(model->events, (std::vector<std::string>{"highlight 0.2", "unhighlight 0.2", "select 0.2"}));
    EXPECT_TRUE(cell(2)->isSelected());
    EXPECT_FALSE(cell(2)->isHighlighted());

    // Only one item is selected at a time.
    model->events.clear();
    ASSERT_TRUE(driver->tap(*cell(4)));
    EXPECT_EQ(model->events,
              (std::vector<std::string>{"highlight 0.4", "unhighlight 0.4", "deselect 0.2", "select 0.4"}));
    EXPECT_FALSE(cell(2)->isSelected());
    EXPECT_EQ(collection->indexPathsForSelectedItems(), items(4, 4));

    // The delegate may refuse.
    model->events.clear();
    model->refused = {{0, 1}};
    ASSERT_TRUE(driver->tap(*cell(1)));
    EXPECT_EQ(model->events, (std::vector<std::string>{"highlight 0.1", "unhighlight 0.1"}));
    EXPECT_EQ(collection->indexPathsForSelectedItems(), items(4, 4));

    // A tap in the gap between items selects nothing.
    model->events.clear();
    driver->tapAt({100, 100 + 55});
    EXPECT_TRUE(model->events.empty());
}

TEST_F(CollectionViewTest, MultipleSelectionTogglesItems) {
    collection->setAllowsMultipleSelection(true);
    driver->tap(*cell(0));
    driver->tap(*cell(3));
    EXPECT_EQ(collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 0}, {0, 3}}));
    model->events.clear();
    driver->tap(*cell(0));
    EXPECT_EQ(model->events, (std::vector<std::string>{"highlight 0.0", "unhighlight 0.0", "deselect 0.0"}));
    EXPECT_EQ(collection->indexPathsForSelectedItems(), items(3, 3));
    EXPECT_FALSE(cell(0)->isSelected());

    collection->setAllowsSelection(false);
    EXPECT_TRUE(collection->indexPathsForSelectedItems().empty());
    model->events.clear();
    driver->tap(*cell(3));
    EXPECT_TRUE(model->events.empty());
}

TEST_F(CollectionViewTest, ScrollingTouchesSelectNothing) {
    // A drag that starts on an item scrolls; the item only flashes.
    driver->drag({100, 130}, {100, 20}, 10, 300);
    EXPECT_EQ(model->events, (std::vector<std::string>{"highlight 0.0", "unhighlight 0.0"}));

    // A tap on coasting content stops it and selects nothing.
    driver->drag({100, 380}, {100, 180}, 10, 100);
    runFrames(48);
    ASSERT_TRUE(collection->isDecelerating());
    model->events.clear();
    driver->tapAt({187, 250});
    EXPECT_FALSE(collection->isDecelerating());
    EXPECT_TRUE(model->events.empty());
    EXPECT_TRUE(collection->indexPathsForSelectedItems().empty());
}

TEST_F(CollectionViewTest, SelectionStaysWithItsItemThroughReuse) {
    collection->selectItemAtIndexPath({0, 1}, false, Position::none);
    EXPECT_TRUE(model->events.empty());
    EXPECT_TRUE(cell(1)->isSelected());

    collection->setContentOffset({0, 3000});
    screen->layoutIfNeeded();
    for (const auto& shown : collection->visibleCells()) EXPECT_FALSE(shown->isSelected());

    collection->selectItemAtIndexPath({0, 60}, false, Position::none);
    collection->setContentOffset({0, 0});
    screen->layoutIfNeeded();
    EXPECT_FALSE(cell(1)->isSelected());
    EXPECT_EQ(collection->indexPathsForSelectedItems(), items(60, 60));

    // Selecting from code may also bring the item into view.
    collection->selectItemAtIndexPath({0, 1}, false, Position::top);
    screen->layoutIfNeeded();
    EXPECT_EQ(collection->contentOffset().y, 60);
    EXPECT_TRUE(cell(1)->isSelected());
}

// Updates

TEST_F(CollectionViewTest, BatchUpdatesMoveShownCellsAndFadeItemsInAndOut) {
    std::vector<std::shared_ptr<TitleCell>> before;
    for (int item = 0; item < 5; ++item) before.push_back(cell(item));
    collection->selectItemAtIndexPath({0, 3}, false, Position::none);

    std::optional<bool> finished;
    collection->performBatchUpdates(
        [&] {
            auto& titles = model->sections[0];
            titles.erase(titles.begin() + 1);
            titles.insert(titles.begin(), "new");
            collection->deleteItemsAtIndexPaths({{0, 1}});
            collection->insertItemsAtIndexPaths({{0, 0}});
        },
        [&](bool done) { finished = done; });

    // Items keep their cells at their new places, and the selection follows.
    EXPECT_EQ(cell(1), before[0]);
    EXPECT_EQ(cell(2), before[2]);
    EXPECT_EQ(cell(4), before[4]);
    EXPECT_EQ(cell(4)->frame(), Rect(0, 240, 375, 50));
    EXPECT_EQ(collection->indexPathsForSelectedItems(), items(3, 3));
    EXPECT_TRUE(before[3]->isSelected());
    // Moved cells glide from where they were, the new item fades in, the
    // deleted one fades out and then leaves.
    EXPECT_EQ(before[0]->layer()->presentation()->position().y, 25);
    EXPECT_EQ(cell(0)->title, "new");
    EXPECT_EQ(cell(0)->alpha(), 1);
    EXPECT_EQ(cell(0)->layer()->presentation()->opacity(), 0);
    EXPECT_EQ(before[1]->alpha(), 0);
    EXPECT_EQ(before[1]->layer()->presentation()->opacity(), 1);
    EXPECT_EQ(before[1]->superview(), collection);
    EXPECT_FALSE(finished);

    runFrames(static_cast<int64_t>(CollectionView::kUpdateAnimationDuration * 1000) + 50);
    EXPECT_EQ(finished, true);
    EXPECT_EQ(before[1]->superview(), nullptr);
    EXPECT_EQ(collection->indexPathsForVisibleItems(), items(0, 4));
    EXPECT_EQ(cellSubviews(), 5u);
}

TEST_F(CollectionViewTest, ReloadedItemsAndSectionsGetNewCells) {
    // Section 1 starts at 290, its two items showing in 400 points.
    model->sections = {Model::titled(5), Model::titled(2, "second ")};
    collection->reloadData();
    collection->setFrame(Rect(0, 100, 375, 400));
    screen->layoutIfNeeded();
    ASSERT_NE(cell(1, 1), nullptr);
    const auto kept = cell(1);
    const auto reloaded = cell(2);

    model->sections[0][2] = "changed";
    model->sections[1] = {"only"};
    collection->performBatchUpdates([&] {
        collection->reloadItemsAtIndexPaths({{0, 2}});
        collection->reloadSections({1});
    });
    EXPECT_EQ(cell(1), kept);
    EXPECT_NE(cell(2), reloaded);
    EXPECT_EQ(cell(2)->title, "changed");
    EXPECT_EQ(collection->numberOfItemsInSection(1), 1);
    runFrames(400);
    EXPECT_EQ(cell(0, 1)->title, "only");
    EXPECT_EQ(cell(1, 1), nullptr);
}

TEST_F(CollectionViewTest, UpdatesOutsideABatchStandAlone) {
    model->sections[0].push_back("appended");
    model->sections[0].insert(model->sections[0].begin(), "first");
    collection->insertItemsAtIndexPaths({{0, 0}, {0, 101}});
    EXPECT_EQ(collection->numberOfItemsInSection(0), 102);
    EXPECT_EQ(cell(0)->title, "first");
    EXPECT_EQ(cell(1)->title, "item 0");

    model->sections.insert(model->sections.begin(), Model::titled(1, "head "));
    collection->insertSections({0});
    EXPECT_EQ(collection->numberOfSections(), 2);
    EXPECT_EQ(cell(0, 0)->title, "head 0");
    EXPECT_EQ(cell(0, 1)->title, "first");
}

TEST_F(CollectionViewTest, UpdateThatDoesNotAddUpReloadsInstead) {
    std::vector<std::string> errors;
    core::Log::setSink([&](core::LogLevel level, std::string_view, std::string_view message) {
        if (level == core::LogLevel::Error) errors.emplace_back(message);
    });
    collection->selectItemAtIndexPath({0, 0}, false, Position::none);

    // Two items added, one told.
    model->sections[0].insert(model->sections[0].begin(), {"a", "b"});
    std::optional<bool> finished;
    collection->performBatchUpdates([&] { collection->insertItemsAtIndexPaths({{0, 0}}); },
                                    [&](bool done) { finished = done; });
    core::Log::setSink({});

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("holds 102 items"), std::string::npos);
    screen->layoutIfNeeded();
    EXPECT_EQ(collection->numberOfItemsInSection(0), 102);
    EXPECT_EQ(cell(0)->title, "a");
    EXPECT_EQ(cell(2)->title, "item 0");
    EXPECT_TRUE(collection->indexPathsForSelectedItems().empty());
    advance(1);
    EXPECT_EQ(finished, false);
}

// Where a batch sends the sections and items that were there, and what it
// refuses: counts per section before and after, the changes, and old index
// paths with where they go (none: gone).
struct UpdateCase {
    const char* name;
    std::vector<int> before;
    std::vector<int> after;
    std::function<void(ui::CollectionViewUpdate&)> changes;
    std::vector<std::pair<IndexPath, std::optional<IndexPath>>> moves;
    std::optional<std::string> error;
};

void PrintTo(const UpdateCase& update, std::ostream* out) { *out << update.name; }

class CollectionUpdateMappingTest : public testing::TestWithParam<UpdateCase> {};

TEST_P(CollectionUpdateMappingTest, MapsOrRefuses) {
    ui::CollectionViewUpdate update;
    GetParam().changes(update);
    const auto error = update.resolve(GetParam().before, GetParam().after);
    if (GetParam().error) {
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(*GetParam().error), std::string::npos) << *error;
        return;
    }
    ASSERT_FALSE(error.has_value()) << *error;
    for (const auto& [from, to] : GetParam().moves) {
        EXPECT_EQ(update.indexPathAfterUpdate(from), to) << name(from);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionUpdateMappingTest,
    testing::Values(
        UpdateCase{"DeletesAndInsertsShiftItems",
                   {5},
                   {5},
                   [](auto& update) {
                       update.deleteItems({{0, 1}, {0, 3}});
                       update.insertItems({{0, 0}, {0, 4}});
                   },
                   {{{0, 0}, IndexPath{0, 1}},
                    {{0, 1}, std::nullopt},
                    {{0, 2}, IndexPath{0, 2}},
                    {{0, 3}, std::nullopt},
                    {{0, 4}, IndexPath{0, 3}}},
                   std::nullopt},
        UpdateCase{"SectionsInsertedAndDeleted",
                   {2, 3, 4},
                   {1, 2, 4},
                   [](auto& update) {
                       update.deleteSections({1});
                       update.insertSections({0});
                   },
                   {{{0, 1}, IndexPath{1, 1}}, {{1, 0}, std::nullopt}, {{2, 3}, IndexPath{2, 3}}},
                   std::nullopt},
        UpdateCase{"ReloadedItemKeepsItsPlace",
                   {3},
                   {3},
                   [](auto& update) { update.reloadItems({{0, 1}}); },
                   {{{0, 1}, IndexPath{0, 1}}},
                   std::nullopt},
        UpdateCase{"ReloadedSectionMayChangeItsCount",
                   {3, 2},
                   {3, 7},
                   [](auto& update) { update.reloadSections({1}); },
                   {{{0, 2}, IndexPath{0, 2}}, {{1, 0}, std::nullopt}},
                   std::nullopt},
        UpdateCase{"CountNotExplained",
                   {3},
                   {5},
                   [](auto& update) { update.insertItems({{0, 0}}); },
                   {},
                   "section 0 holds 5 items after the update, but 4 were expected"},
        UpdateCase{"SectionCountNotExplained",
                   {3},
                   {3, 1},
                   [](auto&) {},
                   {},
                   "there are 2 sections after the update, but 1 were expected"},
        UpdateCase{"DeletingAnItemThatWasNotThere",
                   {3},
                   {2},
                   [](auto& update) { update.deleteItems({{0, 3}}); },
                   {},
                   "item 3 of section 0 is changed but was not there before"},
        UpdateCase{"DeletedAndReloadedSection",
                   {3, 3},
                   {3},
                   [](auto& update) {
                       update.deleteSections({1});
                       update.reloadSections({1});
                   },
                   {},
                   "section 1 is both deleted and reloaded"}),
    [](const testing::TestParamInfo<UpdateCase>& update) { return std::string(update.param.name); });

}  // namespace
