/*
 * Checks a category cell and its bar by filling an item model, passing it to the cell through
 * reloadData, laying the cell out and reading back the stack, label and picture. The cell tests
 * build a cell by hand and need no window, while the last test puts a whole bar into the key
 * window and taps it. Loader callbacks write their arguments into local vectors, so the number of
 * entries tells how often the cell asked for a picture. Several tests change one model in place
 * and show it again, so a new load there has to come from the model's contents and not from a new
 * model object.
 */
#include "Business/Base/PXMCustomCategoryTitleImageCell.h"
#include "Business/Base/PXMCustomCategoryTitleImageView.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Label.h"
#include "ui/controls/StackView.h"
#include "ui/graphics/Image.h"
#include "ui/kit/CategoryTitleImageCell.h"
#include "ui/kit/CategoryTitleImageCellModel.h"
#include "ui/kit/SizedImageView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::CategoryTitleImageCellModel;

// Builds the base model for the cell tests, which differ mainly in imageType. Both title fonts are
// the same size, so selecting an item does not resize its title. The 30 by 30 picture and the
// spacing of 4 are the numbers the arrangement test expects back.
std::shared_ptr<CategoryTitleImageCellModel> item(int imageType) {
    auto model = std::make_shared<CategoryTitleImageCellModel>();
    model->title = "Analysis";
    model->titleNormalFont = ui::Font::system(12);
    model->titleSelectedFont = ui::Font::system(12);
    model->imageType = imageType;
    model->imageSize = {30, 30};
    model->titleImageSpacing = 4;
    return model;
}

// Works for the app's cell and the standard one alike. initializeViews has to run before the
// label, picture or stack is used. The frame of 120 by 60 puts the cell's centre at (60, 30),
// which the alignment test relies on.
template <typename Cell>
std::shared_ptr<Cell> makeCell() {
    auto cell = std::make_shared<Cell>();
    cell->initializeViews();
    cell->setFrame({{0, 0}, {120, 60}});
    return cell;
}

// Lays out at once after the reload, so that frames read on the next line belong to this model and
// not to the one before.
void show(ui::CategoryTitleImageCell& cell, const std::shared_ptr<CategoryTitleImageCellModel>& model) {
    cell.reloadData(model);
    cell.layoutIfNeeded();
}

// Names the stack's line, so that a table can state it.
std::vector<std::string> line(const ui::CategoryTitleImageCell& cell) {
    std::vector<std::string> names;
    // Walks the arranged subviews in order and compares pointers, so the result shows both order
    // and membership. A view that is neither the label nor the picture appears as "other" and
    // fails the comparison instead of being skipped.
    for (const auto& view : cell.stackView()->arrangedSubviews()) {
        names.push_back(view == cell.titleLabel() ? "title" : view == cell.imageView() ? "image" : "other");
    }
    return names;
}

}  // namespace

TEST(PXMCustomCategoryTitleImageCell, ArrangementValueSetsAxisOrderAndVisibility) {
    using Axis = ui::StackView::Axis;
    // One row per imageType: the axis, the arranged views from first to last, and the two hidden
    // flags that type must lead to.
    struct Case {
        int imageType;
        Axis axis;
        std::vector<std::string> line;
        bool titleHidden;
        bool imageHidden;
    };
    // Values 4 and 5 keep the axis of the item before (vertical here).
    const std::vector<Case> cases = {
        {0, Axis::vertical, {"image", "title"}, false, false},
        {1, Axis::horizontal, {"image", "title"}, false, false},
        {2, Axis::vertical, {"title", "image"}, false, false},
        {3, Axis::horizontal, {"title", "image"}, false, false},
        {4, Axis::vertical, {"image"}, true, false},
        {5, Axis::vertical, {"title"}, false, true},
        {6, Axis::vertical, {}, true, true},
        {-1, Axis::vertical, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("image type " + std::to_string(c.imageType));
        const auto cell = makeCell<PXMCustomCategoryTitleImageCell>();
        // Type 0 first gives each fresh cell a known vertical axis. Types 1 and 3 then have to
        // change it, while 4 and 5 have to leave it: for type 4 the line goes from image, title to
        // image alone and the axis stays vertical.
        show(*cell, item(0));
        show(*cell, item(c.imageType));
        EXPECT_EQ(cell->stackView()->axis(), c.axis);
        EXPECT_EQ(line(*cell), c.line);
        EXPECT_EQ(cell->titleLabel()->isHidden(), c.titleHidden);
        EXPECT_EQ(cell->imageView()->isHidden(), c.imageHidden);
        // Spacing and picture size follow the model even in rows where the picture is hidden or
        // the line is empty, such as types 6 and -1.
        EXPECT_EQ(cell->stackView()->spacing(), 4);
        EXPECT_EQ(cell->imageView()->intrinsicContentSize(), (ui::Size{30, 30}));
    }
}

// Pictures taller (or wider) than the title: the app's cell lines both up
// along the stack's bottom (side by side) or trailing edge (stacked); the
// standard cell centres them.
TEST(PXMCustomCategoryTitleImageCell, LinesTitleAndPictureUpAtTheBottomOrTrailingEdge) {
    // The type picks the direction (1 side by side, 0 stacked) and custom picks the cell class,
    // which gives four combinations.
    struct Case {
        const char* name;
        int imageType;
        bool custom;
    };
    const std::vector<Case> cases = {
        {"side by side, app's cell", 1, true},
        {"stacked, app's cell", 0, true},
        {"side by side, standard cell", 1, false},
        {"stacked, standard cell", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both arms of the conditional the same pointer type; without it the two
        // shared_ptr types would have to be reconciled by an implicit conversion.
        const auto cell = c.custom ? std::static_pointer_cast<ui::CategoryTitleImageCell>(
                                         makeCell<PXMCustomCategoryTitleImageCell>())
                                   : makeCell<ui::CategoryTitleImageCell>();
        auto model = item(c.imageType);
        model->title = "Ranking list";
        show(*cell, model);
        const ui::Rect title = cell->titleLabel()->frame();
        const ui::Rect image = cell->imageView()->frame();
        // A title without height would make the edge and centre comparisons below say nothing
        // about real text, so the case stops here.
        ASSERT_GT(title.height(), 0);
        const bool sideBySide = c.imageType == 1;
        if (c.custom) {
            // Side by side compares the bottoms (maxY), stacked compares the right edges (maxX).
            // For example, a picture from y 15 to 45 needs a title that also ends at 45, whatever
            // the title's height.
            EXPECT_NEAR(sideBySide ? title.maxY() : title.maxX(), sideBySide ? image.maxY() : image.maxX(), 0.01);
        } else {
            EXPECT_NEAR(sideBySide ? title.midY() : title.midX(), sideBySide ? image.midY() : image.midX(), 0.01);
        }
        // The stack stays centred in the cell either way.
        const ui::Rect stack = cell->stackView()->frame();
        // Half of the 120 by 60 frame set in makeCell: 60 across and 30 down.
        EXPECT_NEAR(stack.midX(), 60, 0.01);
        EXPECT_NEAR(stack.midY(), 30, 0.01);
    }
}

TEST(PXMCustomCategoryTitleImageCell, LoadsThePictureOnlyWhenWhatIsWantedChanges) {
    const auto cell = makeCell<PXMCustomCategoryTitleImageCell>();
    // Collects the description passed to each load, in order. The block below captures it by
    // reference, so it has to outlive the shows that use the model.
    std::vector<std::string> loads;
    const auto picture = ui::Image::named("icon_discover_disabled");
    auto model = item(1);
    model->imageInfo = "live.png";
    model->loadImageBlock = [&](ui::ImageView& imageView, const std::string& info) {
        loads.push_back(info);
        imageView.setImage(picture);
    };

    // Two shows of an unchanged model must give one load, as a reload alone is no reason to fetch
    // the picture again.
    show(*cell, model);
    show(*cell, model);
    EXPECT_EQ(loads, (std::vector<std::string>{"live.png"}));

    // Selected, with no selected-state description: no load, the picture stays.
    model->selected = true;
    show(*cell, model);
    EXPECT_EQ(loads.size(), 1U);
    EXPECT_EQ(cell->imageView()->image(), picture);

    // The model is still selected, so the description wanted changes from "live.png" to
    // "live_selected.png" and exactly one more load follows.
    model->selectedImageInfo = "live_selected.png";
    show(*cell, model);
    EXPECT_EQ(loads, (std::vector<std::string>{"live.png", "live_selected.png"}));

    // Reuse clears the picture and forgets what was loaded: the next item
    // loads even when it is the same.
    cell->prepareForReuse();
    EXPECT_FALSE(cell->currentImageInfo());
    EXPECT_EQ(cell->imageView()->image(), nullptr);
    // The same selected item loads a second time, which brings the count from 2 to 3. Had the cell
    // kept its memory across reuse, it would stay at 2 with an empty picture.
    show(*cell, model);
    EXPECT_EQ(loads.size(), 3U);
}

// A bundle name is shown directly and makes no call to the address loader. With selection on, the
// selected name or address is taken, and the normal address serves when nothing selected-state is
// given.
TEST(PXMCustomCategoryTitleImageCell, PrefersTheBundleNameOverTheAddressAndFollowsSelection) {
    struct Case {
        const char* name;
        std::optional<std::string> imageName;
        std::optional<std::string> selectedImageName;
        std::optional<std::string> imageURL;
        std::optional<std::string> selectedImageURL;
        bool selected;
        // The name the cell must report, or nullopt in rows where the picture comes from an
        // address.
        std::optional<std::string> shownName;
        std::vector<std::string> urlLoads;
    };
    const std::string off = "icon_discover_disabled";
    const std::string on = "icon_discover_selected";
    const std::string url = "https://img.example/live.png";
    const std::string selectedUrl = "https://img.example/live_on.png";
    const std::vector<Case> cases = {
        {"name and address", off, std::nullopt, url, std::nullopt, false, off, {}},
        {"address only", std::nullopt, std::nullopt, url, std::nullopt, false, std::nullopt, {url}},
        {"selected name", off, on, url, selectedUrl, true, on, {}},
        {"selected address without a name", std::nullopt, std::nullopt, url, selectedUrl, true, std::nullopt,
         {selectedUrl}},
        {"selected, nothing selected-state", std::nullopt, std::nullopt, url, std::nullopt, true, std::nullopt, {url}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cell = makeCell<PXMCustomCategoryTitleImageCell>();
        std::vector<std::string> urlLoads;
        auto model = item(1);
        model->imageName = c.imageName;
        model->selectedImageName = c.selectedImageName;
        model->imageURL = c.imageURL;
        model->selectedImageURL = c.selectedImageURL;
        model->selected = c.selected;
        // Only notes the address and sets no picture, so rows that use an address are judged by
        // the calls alone.
        model->loadImageURLCallback = [&](ui::ImageView&, const std::string& address) { urlLoads.push_back(address); };
        show(*cell, model);
        // The second show guards against repeated loads: a row expecting one address would
        // otherwise collect it twice.
        show(*cell, model);
        EXPECT_EQ(urlLoads, c.urlLoads);
        EXPECT_EQ(cell->currentImageName(), c.shownName);
        // Rows without a name have no bundle picture to compare with, and dereferencing the empty
        // optional would be undefined.
        if (c.shownName) {
            EXPECT_EQ(cell->imageView()->image(), ui::Image::named(*c.shownName));
        }
    }
}

TEST(PXMCustomCategoryTitleImageCell, ImageZoomScalesThePicture) {
    const auto cell = makeCell<PXMCustomCategoryTitleImageCell>();
    auto model = item(1);
    model->imageZoomEnabled = true;
    model->imageZoomScale = 1.5;
    show(*cell, model);
    EXPECT_EQ(cell->imageView()->transform(), ui::AffineTransform::makeScale(1.5, 1.5));
    // The scale stays at 1.5 in the model, so the flag alone has to bring the transform back to
    // identity. Otherwise a reused cell could keep an enlarged picture.
    model->imageZoomEnabled = false;
    show(*cell, model);
    EXPECT_EQ(cell->imageView()->transform(), ui::AffineTransform::identity());
}

// Adds no state of its own; the window and driver used below come from KeyWindowTest.
class PXMCustomCategoryTitleImageViewTest : public KeyWindowTest {};

// The bar hands every item to the app's cell, and a tap selects a title and
// swaps its picture for the selected one.
TEST_F(PXMCustomCategoryTitleImageViewTest, ItemsUseTheAppCellAndSelectionSwapsPictures) {
    auto bar = std::make_shared<PXMCustomCategoryTitleImageView>(ui::Rect{{0, 100}, {375, 40}});
    bar->setTitles({"Live", "News", "Calendar"});
    // Types 1 and 1 place picture and title side by side, and 5 shows the title alone. The name
    // lists below hold two entries for three titles, so the bar also has to cope with an index
    // past their end.
    bar->imageTypes = {1, 1, 5};
    // The third item shows its title only and has no picture.
    bar->imageNames = {"icon_discover_disabled", "icon_discover_disabled"};
    bar->selectedImageNames = {"icon_discover_selected", "icon_discover_selected"};
    window->view()->addSubview(bar);
    bar->reloadData();
    window->layoutIfNeeded();

    // Looks the cell up afresh on each call, so that no assertion after the tap holds on to an
    // earlier cell. The dynamic cast gives null if the bar used another cell class, which the
    // ASSERT_TRUE lines catch.
    const auto cellAt = [&](int index) {
        return std::dynamic_pointer_cast<PXMCustomCategoryTitleImageCell>(
            bar->collectionView()->cellForItemAtIndexPath({0, index}));
    };
    ASSERT_TRUE(cellAt(0));
    ASSERT_TRUE(cellAt(2));
    // Nothing has been tapped yet: the first item starts out selected and so shows the selected
    // picture.
    EXPECT_EQ(cellAt(0)->currentImageName(), "icon_discover_selected");
    EXPECT_EQ(cellAt(1)->currentImageName(), "icon_discover_disabled");
    EXPECT_TRUE(cellAt(2)->imageView()->isHidden());

    ASSERT_TRUE(driver->tap(*cellAt(1)));
    window->layoutIfNeeded();
    EXPECT_EQ(bar->selectedIndex(), 1);
    // Both cells have to change after the tap: the one left goes back to its normal picture and
    // the tapped one takes the selected picture.
    EXPECT_EQ(cellAt(0)->currentImageName(), "icon_discover_disabled");
    EXPECT_EQ(cellAt(1)->currentImageName(), "icon_discover_selected");
}
