/*
 * Builds a horizontally scrolling bar of filter chips and acts as both data source and delegate of
 * its own collection view. The chips are filled in once at setup, and the cell, size and tap
 * callbacks all index that same list by row. The selected row is the only state that changes here:
 * a tap stores it, a reload recolours the chips from it, and the owner is then told the chip's
 * code. Frames are fixed at setup from the screen's shorter side, with no later layout pass of its
 * own.
 */
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressHeaderVW.h"

#include "Business/Home/VW/analyze/PXMMainpageAssessFilterCL.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kProgressFilterBackgroundRgb = "F2F2F2";
constexpr double kProgressFilterListHeight = 49;
constexpr double kProgressFilterChipGap = 12;
constexpr ui::EdgeInsets kProgressFilterInset{5, 20, 0, 20};
// Twice the radius below. The strip starts at 49 and would end at 75, but the header is 62 high,
// so 13 of it stay visible, just enough for the rounded corners. Change these values and kHeight
// together.
constexpr double kProgressFilterEdgeHeight = 26;
constexpr double kProgressFilterEdgeRadius = 13;

// The name is looked up when the chip is built, so it keeps the language in use at that moment.
PXMCategoryDTO progressFilter(const char* key, const std::string& code) {
    PXMCategoryDTO filter;
    filter.categoryName = BundleEx::localized(key);
    filter.categoryCode = code;
    return filter;
}

}  // namespace

// Setup can't move into a constructor: it calls shared_from_this, which throws until a shared_ptr
// owns the object.
std::shared_ptr<PXMEnticeProgressHeaderVW> PXMEnticeProgressHeaderVW::create() {
    auto header = std::make_shared<PXMEnticeProgressHeaderVW>();
    header->p_setupViews();
    return header;
}

void PXMEnticeProgressHeaderVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    const ui::Color background = *ui::Color::fromHex(kProgressFilterBackgroundRgb);
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(background);
    // Cuts off the lower part of the edge strip, which reaches past the header's bottom.
    setClipsToBounds(true);
    // The last chip names invitees who are done, in words of its own: the
    // deposit page's "payment completed" would not describe them.
    datas_ = {progressFilter("Home_Genius_Filter_All", ""), progressFilter("Deposit_H5_Undone", kIncompleteCode),
              progressFilter("Invite_Progress_Completed", kCompletedCode)};

    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    layout->setMinimumLineSpacing(kProgressFilterChipGap);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, width, kProgressFilterListHeight}, layout);
    collection_->setBackgroundColor(background);
    collection_->setShowsHorizontalScrollIndicator(false);
    collection_->setContentInset(kProgressFilterInset);
    PXMBaseCVCL::registerCellClass<PXMMainpageAssessFilterCL>(*collection_);
    const auto self = std::static_pointer_cast<PXMEnticeProgressHeaderVW>(shared_from_this());
    // The chips are already in datas_ by now, so the first question about the item count gets the
    // full list.
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    addSubview(collection_);

    // Only the upper half shows: the rounded top of the list under the bar.
    auto edge = std::make_shared<ui::View>();
    edge->setFrame({0, kProgressFilterListHeight, width, kProgressFilterEdgeHeight});
    edge->setBackgroundColor(theme.backgroundColor);
    // The corners are worked out from the bounds passed here, so the strip's frame has to be set
    // before this call.
    zt_addRoundedCorners(*edge, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kProgressFilterEdgeRadius, kProgressFilterEdgeRadius}, edge->bounds());
    addSubview(edge);
}

int PXMEnticeProgressHeaderVW::numberOfItemsInSection(ui::CollectionView&, int) {
    return static_cast<int>(datas_.size());
}

std::shared_ptr<ui::CollectionViewCell> PXMEnticeProgressHeaderVW::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    // The cast is unchecked: it holds as long as the class registered in p_setupViews and the
    // class whose ID is asked for here stay the same.
    auto cell = std::static_pointer_cast<PXMMainpageAssessFilterCL>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMMainpageAssessFilterCL>(), indexPath));
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= datas_.size()) return cell;
    cell->setModel(datas_[static_cast<std::size_t>(indexPath.row)]);
    const auto& theme = PXMThemeManager::sharedManager();
    const bool selected = indexPath.row == selectIndex_;
    // Both colours are set in either case because cells are reused: one that last showed the
    // selected chip would otherwise keep its highlight on another chip.
    cell->textL()->setBackgroundColor(selected ? theme.mainColor : theme.backgroundColor);
    cell->textL()->setTextColor(selected ? theme.themeTextColor : theme.titleColor);
    return cell;
}

std::optional<ui::Size> PXMEnticeProgressHeaderVW::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                         ui::CollectionViewLayout&,
                                                                         const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= datas_.size()) return std::nullopt;
    return PXMMainpageAssessFilterCL::itemSizeWithModel(datas_[static_cast<std::size_t>(indexPath.row)]);
}

void PXMEnticeProgressHeaderVW::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    // Has to come before the reload, since cellForItemAtIndexPath compares each row with this
    // index to choose the colours.
    selectIndex_ = indexPath.row;
    collection_->reloadData();
    collection_->scrollToItem(indexPath, ui::CollectionView::ScrollPosition::centeredHorizontally, true);
    // Runs last, when the bar already shows the new choice. A tap on row 1 passes "INCOMPLETE",
    // one on row 0 the empty text; with no block set the tap only changes the bar.
    if (filterBlock && indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < datas_.size()) {
        filterBlock(datas_[static_cast<std::size_t>(indexPath.row)].categoryCode.value_or(""));
    }
}
