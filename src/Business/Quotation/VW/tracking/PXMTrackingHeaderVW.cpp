/*
 * Lays out a tracking header and runs its chip row as the collection view's own data source and
 * delegate. initWithType turns the type string into an index before setupViews runs, because the
 * height, the titles and the information mark depend on it. Later the owner hands in categories,
 * and a tap goes through didSelectItemAtIndexPath to the stored selection, a reload and then the
 * callback. A cell's selected look is worked out from currentCategory_ whenever the cell is
 * filled, so changing that field takes a reload to show.
 */
#include "Business/Quotation/VW/tracking/PXMTrackingHeaderVW.h"

#include "Business/Common/Text/PXMCommonTextSTVW.h"
#include "Business/Quotation/Manager/PXMTrackingManager.h"
#include "Business/Quotation/VW/tracking/PXMTrackingHeaderCategoryCell.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

#include <algorithm>

namespace {

constexpr double kTrackingHeaderBarHeight = 24;
constexpr double kTrackingHeaderChipGap = 12;
constexpr double kTrackingHeaderEdge = 20;
constexpr double kTrackingHeaderTitleHeight = 17;
constexpr double kTrackingHeaderInfoGap = 6;
constexpr double kTrackingHeaderInfoSide = 12;
constexpr double kTrackingHeaderInfoRuleHeight = 10;
// Distance from the header's right edge to the right edge of the centre title. With the width
// below, a header 375 wide puts that title from 207 to 272.
constexpr double kTrackingHeaderCentreRight = 103;
constexpr double kTrackingHeaderCentreWidth = 65;

std::shared_ptr<ui::Label> trackingTitleLabel(const std::string& text, ui::TextAlignment alignment) {
    return createACustomStyleLabelWithText(text, ui::Font::system(12, ui::FontWeight::medium),
                                           PXMThemeManager::sharedManager().lightTitleColor, alignment);
}

}  // namespace

// Calls setupViews only after make_shared and after type and chip flag are set: setupViews uses
// shared_from_this, which fails on an object no shared_ptr owns yet, and it reads both fields.
std::shared_ptr<PXMTrackingHeaderVW> PXMTrackingHeaderVW::initWithType(const std::string& type) {
    auto header = std::make_shared<PXMTrackingHeaderVW>();
    header->current_ = type;
    const std::size_t index = PXMTrackingManager::typeWithString(type);
    header->showCategory_ = index == PXMTrackingManager::kRiseTop || index == PXMTrackingManager::kFallTop;
    header->setupViews();
    return header;
}

void PXMTrackingHeaderVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setFrame({0, 0, zt_shorterSide(), showCategory_ ? kHeightWithChips : kHeight});
    setBackgroundColor(theme.backgroundColor);

    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    layout->setMinimumLineSpacing(kTrackingHeaderChipGap);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, bounds().size.width, kTrackingHeaderBarHeight},
                                                       layout);
    collection_->setBackgroundColor(theme.backgroundColor);
    collection_->setContentInset(ui::EdgeInsets{0, kTrackingHeaderEdge, 0, kTrackingHeaderEdge});
    collection_->setShowsHorizontalScrollIndicator(false);
    collection_->setScrollEnabled(false);
    PXMBaseCVCL::registerCellClass<PXMTrackingHeaderCategoryCell>(*collection_);
    const auto self = std::static_pointer_cast<PXMTrackingHeaderVW>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    // The row is built for types without chips too and merely hidden, so layoutSubviews and
    // setCategoryDataSource can use collection_ without a null check.
    collection_->setHidden(!showCategory_);
    addSubview(collection_);

    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.darkBackgroundColor);
    addSubview(container_);
    // Entries 0, 1 and 2 become the left, centre and right titles, so the list needs at least
    // three. The centre one may be empty, which gives the left title more room in layoutSubviews.
    const auto titles = PXMTrackingManager::headerTitlesWithType(PXMTrackingManager::typeWithString(current_));
    leftLabel_ = trackingTitleLabel(titles[0], ui::TextAlignment::left);
    centerLabel_ = trackingTitleLabel(titles[1], ui::TextAlignment::center);
    rightLabel_ = trackingTitleLabel(titles[2], ui::TextAlignment::right);
    for (const auto& label : {leftLabel_, centerLabel_, rightLabel_}) container_->addSubview(label);

    infoView_ = std::make_shared<ui::View>();
    infoLine_ = std::make_shared<ui::View>();
    infoLine_->setBackgroundColor(theme.separatorColor);
    infoView_->addSubview(infoLine_);
    infoImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_quotation_info"));
    // The header owns the image view, so a strong pointer to the header stored in this action
    // would tie the two together for good; hence the weak callback.
    addAction(infoImageView_, core::weakCallback(this, [](PXMTrackingHeaderVW& header, ui::GestureRecognizer&) {
                  header.showFluctuationTip();
              }));
    infoView_->addSubview(infoImageView_);
    infoView_->setHidden(PXMTrackingManager::typeWithString(current_) != PXMTrackingManager::kMarketFluctuation);
    container_->addSubview(infoView_);
}

// Works from the right inwards: the right title takes its natural width, the centre title a fixed
// column, and the left title what remains, with the mark directly after it. The order matters, as
// each later frame uses the earlier results.
void PXMTrackingHeaderVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width;
    collection_->setFrame({0, 0, width, kTrackingHeaderBarHeight});
    // The bar hangs from the bottom edge. At height 58 it starts at 34, 10 below the chips; at
    // height 24 it starts at 0, over the place of the hidden chip row.
    container_->setFrame({0, bounds().size.height - kTrackingHeaderBarHeight, width, kTrackingHeaderBarHeight});
    const double titleTop = (kTrackingHeaderBarHeight - kTrackingHeaderTitleHeight) / 2;
    const double rightWidth = rightLabel_->sizeThatFits({width, kTrackingHeaderTitleHeight}).width;
    // A right title 30 wide in a header of 375 starts at 375 - 20 - 30 = 325.
    const double rightLeft = width - kTrackingHeaderEdge - rightWidth;
    rightLabel_->setFrame({rightLeft, titleTop, rightWidth, kTrackingHeaderTitleHeight});
    const double centreLeft = width - kTrackingHeaderCentreRight - kTrackingHeaderCentreWidth;
    centerLabel_->setFrame({centreLeft, titleTop, kTrackingHeaderCentreWidth, kTrackingHeaderTitleHeight});
    const double separator = PXMThemeManager::sharedManager().separatorHeight;
    // The mark is a thin rule, a gap and the picture side by side: a separator of 0.5, for
    // example, makes 0.5 + 6 + 12 = 18.5.
    const double infoWidth = separator + kTrackingHeaderInfoGap + kTrackingHeaderInfoSide;
    // The left title gives way to the columns on its right, and keeps room for the mark.
    const double leftRoom = (centerLabel_->text().empty() ? rightLeft : centreLeft) - kTrackingHeaderEdge -
                            (infoView_->isHidden() ? 0 : kTrackingHeaderInfoGap + infoWidth);
    // In a header of 375 with a centre title and no mark, leftRoom is 207 - 20 = 187, so a title
    // that wants 200 is cut to 187. The inner max keeps the upper bound from going below 0, since
    // std::clamp is undefined when its bounds cross.
    const double leftWidth =
        std::clamp(leftLabel_->sizeThatFits({width, kTrackingHeaderTitleHeight}).width, 0.0, std::max(0.0, leftRoom));
    leftLabel_->setFrame({kTrackingHeaderEdge, titleTop, leftWidth, kTrackingHeaderTitleHeight});
    infoView_->setFrame({kTrackingHeaderEdge + leftWidth + kTrackingHeaderInfoGap,
                         (kTrackingHeaderBarHeight - kTrackingHeaderInfoSide) / 2, infoWidth, kTrackingHeaderInfoSide});
    infoLine_->setFrame(
        {0, (kTrackingHeaderInfoSide - kTrackingHeaderInfoRuleHeight) / 2, separator, kTrackingHeaderInfoRuleHeight});
    infoImageView_->setFrame(
        {separator + kTrackingHeaderInfoGap, 0, kTrackingHeaderInfoSide, kTrackingHeaderInfoSide});
}

// Replaces any earlier selection with the first category, or with none for an empty list, before
// the reload asks for cells. The callback is not called here; only a tap reports a code.
void PXMTrackingHeaderVW::setCategoryDataSource(std::vector<PXMCategoryDTO> categories) {
    categoryDataSource_ = std::move(categories);
    currentCategory_ = categoryDataSource_.empty() ? std::nullopt : std::optional(categoryDataSource_.front());
    collection_->reloadData();
}

void PXMTrackingHeaderVW::showFluctuationTip() {
    PXMCommonTextSTVW::viewWithTitle(BundleEx::localized("Market_Fluctuation"),
                                     BundleEx::localized("Market_Fluctuation_Tip"))
        ->showSheetViewStyleOnParentController(CommonKit::currentViewController());
}

int PXMTrackingHeaderVW::numberOfItemsInSection(ui::CollectionView&, int) {
    return static_cast<int>(categoryDataSource_.size());
}

std::shared_ptr<ui::CollectionViewCell> PXMTrackingHeaderVW::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMTrackingHeaderCategoryCell>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMTrackingHeaderCategoryCell>(), indexPath));
    // A negative row turns into a huge unsigned value, so the one comparison below catches it as
    // well as a row past the end, and the dequeued cell goes back unfilled.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= categoryDataSource_.size()) return cell;
    cell->setModel(categoryDataSource_[row]);
    // The selection is matched by categoryName, not by row or code, so the names have to differ
    // for a single chip to be marked.
    cell->setSelectedFlag(currentCategory_ && categoryDataSource_[row].categoryName == currentCategory_->categoryName);
    return cell;
}

std::optional<ui::Size> PXMTrackingHeaderVW::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                   const ui::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= categoryDataSource_.size()) return std::nullopt;
    return PXMTrackingHeaderCategoryCell::collectionViewCellItemSize(categoryDataSource_[row]);
}

// Stores the selection before the reload, so that the cells are filled against the new one, and
// calls back last, so that an owner reading currentCategory() from the callback sees the tapped
// chip.
void PXMTrackingHeaderVW::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= categoryDataSource_.size()) return;
    collection_->scrollToItem(indexPath, ui::CollectionView::ScrollPosition::centeredHorizontally, true);
    currentCategory_ = categoryDataSource_[row];
    collection_->reloadData();
    // value_or yields a separate string, which stays valid even if the callback sets new
    // categories. A category without a code is reported as an empty string.
    if (categoryBlock_) categoryBlock_(currentCategory_->categoryCode.value_or(""));
}
