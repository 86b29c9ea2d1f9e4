/*
 * Builds the bottom row of a share sheet from the list of installed targets, a sideways-scrolling
 * collection and a cancel button. The list is filled before the collection is made, and it then
 * answers the item count, the cells and the taps, so a row number means the same target in all
 * three. Taps leave through the two blocks, which are looked up when the tap happens and so may be
 * set after creation or left empty.
 */
#include "Business/Other/Share/VW/PXMPassOnVW.h"

#include "Business/Other/Share/VW/PXMShareItemCell.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace {

// With the 64-point cells the content ends at 37 + 64 + 15 + 20 = 136, which leaves 18 of the 154
// points under the cancel button. A taller cell or a larger gap has to be matched here.
constexpr double kPassOnRowHeight = 154;
constexpr double kPassOnTitleLeft = 20;
constexpr double kPassOnTitleTop = 8;
constexpr double kPassOnStripTop = 37;
constexpr double kPassOnStripInset = 6;
constexpr double kPassOnCancelGap = 15;
constexpr double kPassOnCancelHeight = 20;

}  // namespace

std::shared_ptr<PXMPassOnVW> PXMPassOnVW::create() {
    auto row = std::make_shared<PXMPassOnVW>();
    row->p_handleDatas();
    row->p_setupViews();
    // Set last, because layoutSubviews uses the label, the collection and the button without
    // checking that they exist.
    row->setFrame({0, 0, zt_shorterSide(), PXMSystemProfile::safeAreaBottomAdapter(kPassOnRowHeight)});
    return row;
}

void PXMPassOnVW::p_handleDatas() {
    datas_.clear();
    // Walks the numeric values of the targets, so their numbering decides both the order of the
    // strip and which targets can appear in it.
    for (uint64_t type = PXMShareTargetFacebook; type <= PXMShareTargetMore; ++type) {
        PXMShareItemModel item(type);
        if (item.installed()) datas_.push_back(item);
    }
}

void PXMPassOnVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Poster_Share_To"));
    titleLabel_->setFont(ui::Font::system(13));
    titleLabel_->setTextColor(theme.titleColor);
    addSubview(titleLabel_);

    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    layout->setItemSize(PXMShareItemCell::collectionViewCellItemSize());
    layout->setMinimumLineSpacing(0);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection_->setBackgroundColor(theme.backgroundColor);
    collection_->setShowsHorizontalScrollIndicator(false);
    collection_->setContentInset(ui::EdgeInsets{0, kPassOnStripInset, 0, kPassOnStripInset});
    PXMBaseCVCL::registerCellClass<PXMShareItemCell>(*collection_);
    // shared_from_this needs a shared_ptr that already owns the row, which is why create() calls
    // this method after make_shared instead of leaving the work to a constructor.
    const auto self = std::static_pointer_cast<PXMPassOnVW>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    addSubview(collection_);

    cancelButton_ = std::make_shared<ui::Button>();
    cancelButton_->setTitle(BundleEx::localized("Poster_Unshare"), ui::ControlState::normal);
    cancelButton_->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    cancelButton_->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::semibold));
    // The row owns the button, so a handler with a strong reference to the row would keep both
    // alive for good.
    handleButtonSingleTapEvent(*cancelButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMPassOnVW& self, auto&&...) {
                                   if (self.unshareBlock_) self.unshareBlock_();
                               }));
    addSubview(cancelButton_);
}

void PXMPassOnVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width;
    const ui::Size title = titleLabel_->sizeThatFits({width - 2 * kPassOnTitleLeft, 0});
    titleLabel_->setFrame({kPassOnTitleLeft, kPassOnTitleTop, title.width, title.height});
    const double stripHeight = PXMShareItemCell::collectionViewCellItemSize().height;
    collection_->setFrame({0, kPassOnStripTop, width, stripHeight});
    const double cancelWidth = cancelButton_->sizeThatFits({width, kPassOnCancelHeight}).width;
    // Centred by its own text width: in a row 375 wide, a 55-wide button starts at (375 - 55) / 2
    // = 160, with its top at 37 + 64 + 15 = 116.
    cancelButton_->setFrame({(width - cancelWidth) / 2, kPassOnStripTop + stripHeight + kPassOnCancelGap, cancelWidth,
                             kPassOnCancelHeight});
}

void PXMPassOnVW::removeInstagram() {
    // The reload has to follow the removal so that the collection asks for the new count. A second
    // call finds nothing to remove and only reloads.
    std::erase_if(datas_, [](const PXMShareItemModel& item) { return item.type() == PXMShareTargetInstagram; });
    collection_->reloadData();
}

int PXMPassOnVW::numberOfItemsInSection(ui::CollectionView&, int) { return static_cast<int>(datas_.size()); }

std::shared_ptr<ui::CollectionViewCell> PXMPassOnVW::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                            const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMShareItemCell>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMShareItemCell>(), indexPath));
    cell->setModel(datas_.at(static_cast<std::size_t>(indexPath.row)));
    return cell;
}

void PXMPassOnVW::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    // A row outside the list is ignored here, whereas the cell lookup above throws through at().
    // With five targets left, row 5 does nothing.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= datas_.size()) return;
    if (shareBlock_) shareBlock_(datas_[static_cast<std::size_t>(indexPath.row)].type());
}
