/*
 * Shows and hides skeleton placeholders on the lists found below a root view. The search goes down
 * through ordinary views but stops at a table or collection view, so a list nested in another gets
 * no skeleton of its own. The fixture builds one tree with a list at each of these depths, and the
 * tests read the outcome through SkeletonView::skeletonOf or by counting subviews.
 */
#include "Extension/UIView+Common.h"

#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/kit/SkeletonView.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace {

// A screen's view: a header, a container holding a table (which itself holds
// a nested table), and a collection view at the top level.
struct SkeletonScreenFixture {
    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 800));
    std::shared_ptr<ui::View> header = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 40));
    std::shared_ptr<ui::View> container = std::make_shared<ui::View>(ui::Rect(0, 40, 375, 400));
    std::shared_ptr<ui::TableView> table = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 400),
                                                                         ui::TableViewStyle::plain);
    std::shared_ptr<ui::TableView> nestedTable = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 100),
                                                                               ui::TableViewStyle::plain);
    std::shared_ptr<ui::CollectionView> collection = std::make_shared<ui::CollectionView>(
        ui::Rect(0, 440, 375, 300), std::make_shared<ui::CollectionViewFlowLayout>());

    // Builds root > header, container, collection, with container > table > nestedTable. Each test
    // makes its own tree, so no skeleton carries over from one to the next.
    SkeletonScreenFixture() {
        pxm_addChildView(*root, header);
        pxm_addChildView(*root, container);
        pxm_addChildView(*container, table);
        pxm_addChildView(*table, nestedTable);
        pxm_addChildView(*root, collection);
    }
};

bool showsSkeleton(const ui::View& view) { return ui::SkeletonView::skeletonOf(view) != nullptr; }

TEST(UIViewCommonTest, ShowingSkeletonsStartsTheOutermostListsOnly) {
    SkeletonScreenFixture screen;
    findTableAndCollectionInSubViewsThenShowSkeleton(*screen.root);

    EXPECT_TRUE(showsSkeleton(*screen.table)) << "a table inside a container is found";
    EXPECT_TRUE(showsSkeleton(*screen.collection));
    EXPECT_FALSE(showsSkeleton(*screen.nestedTable)) << "a table inside a table is left alone";
    EXPECT_FALSE(showsSkeleton(*screen.container));
    EXPECT_FALSE(showsSkeleton(*screen.header));
    EXPECT_FALSE(showsSkeleton(*screen.root));
}

TEST(UIViewCommonTest, HidingSkeletonsStopsThemAndShowingAgainKeepsOnePerList) {
    SkeletonScreenFixture screen;
    findTableAndCollectionInSubViewsThenShowSkeleton(*screen.root);
    // The second call finds lists that already have a skeleton and must not add another.
    findTableAndCollectionInSubViewsThenShowSkeleton(*screen.root);
    std::size_t placeholders = 0;
    // Counts the placeholders among the subviews, because skeletonOf only tells whether there is
    // one and would not reveal a second.
    for (const auto& subview : screen.table->subviews()) {
        if (std::dynamic_pointer_cast<ui::SkeletonView>(subview)) ++placeholders;
    }
    EXPECT_EQ(placeholders, 1u);

    findTableAndCollectionInSubViewsThenHideSkeleton(*screen.root);
    // After two calls to show, a single call to hide is enough; shows are not counted against
    // hides.
    EXPECT_FALSE(showsSkeleton(*screen.table));
    EXPECT_FALSE(showsSkeleton(*screen.collection));

    // A view holding no list is walked without effect.
    findTableAndCollectionInSubViewsThenHideSkeleton(*screen.header);
    EXPECT_FALSE(showsSkeleton(*screen.header));
}

}  // namespace
