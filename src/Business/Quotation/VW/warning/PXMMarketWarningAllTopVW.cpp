/*
 * Stacks a push switch, a grey band and a scrolling row of category chips, and acts as the chip
 * row's own data source and delegate. build() fills the records first, then makes the views. Chip
 * taps and switch flips change the stored state before they run the owner's block, so a block that
 * reads the getters sees the new values. The chosen chip is held twice, as selectIndex_ and
 * currentModel_, and both must move together.
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningAllTopVW.h"

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/VW/detail/change/PXMMarketChangeCategoryCL.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningBand.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"

namespace {

// The parts stack up to kHeight: the band ends at 40 + 5 = 45 and the chips at 45 + 38 = 83, which
// leaves 1 of the 84 for the separator line.
constexpr double kTopSide = 15;
constexpr double kTopLabelTop = 12;
constexpr double kTopLabelHeight = 16;
constexpr double kTopLabelFont = 13;
constexpr double kTopBandTop = 40;
constexpr double kTopBandHeight = 5;
constexpr double kTopChipGap = 20;

}  // namespace

std::shared_ptr<PXMMarketWarningAllTopVW> PXMMarketWarningAllTopVW::create() {
    auto top = std::make_shared<PXMMarketWarningAllTopVW>(Key{});
    // Kept out of the constructor because buildChips() calls shared_from_this(), which works only
    // once a shared_ptr owns the object.
    top->build();
    return top;
}

PXMMarketWarningAllTopVW::PXMMarketWarningAllTopVW(Key) {}

void PXMMarketWarningAllTopVW::build() {
    setFrame({0, 0, zt_shorterSide(), kHeight});
    setBackgroundColor(ui::Color::white());
    auto all = std::make_shared<PXMCategorySymbolDTO>();
    all->categoryName = BundleEx::localized("Home_Genius_Filter_All");
    all->categoryCode = "";
    // Must go in first: selectIndex_ starts at 0, and currentModel_ is set to this same record
    // below.
    dataSource_.push_back(all);
    // Copies the pointers, not the records, so the selectFlag written in cellForItemAtIndexPath
    // also shows on the manager's objects. Without a cached list the first chip stands alone.
    if (const auto& cached = PXMMarketManager::sharedInstance().categorySymbolList()) {
        dataSource_.insert(dataSource_.end(), cached->begin(), cached->end());
    }
    currentModel_ = all;
    buildSwitchLine();
    buildChips();
}

void PXMMarketWarningAllTopVW::buildSwitchLine() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    auto label = createACustomStyleLabelWithText(BundleEx::localized("Deal_Warning_Switch"),
                                                 ui::Font::system(kTopLabelFont), theme.titleColor,
                                                 ui::TextAlignment::left);
    label->setFrame({kTopSide, kTopLabelTop, width / 2, kTopLabelHeight});
    addSubview(label);
    aSwitch_ = std::make_shared<ui::Switch>();
    aSwitch_->sizeToFit();
    // Read before the transform is set, so this is the natural size that the sums below start
    // from.
    const ui::Size size = aSwitch_->frame().size;
    aSwitch_->setTransform(ui::AffineTransform::makeScale(kSwitchScale, kSwitchScale));
    aSwitch_->setOnTintColor(theme.mainColor);
    // The frame is the unscaled one; the drawn switch is centred in it.
    const double drawnWidth = size.width * kSwitchScale;
    // With a switch 50 wide, 30 is drawn and 10 stays empty on each side. The frame then starts at
    // width - 55 and ends at width - 5, which puts the drawn edge at width - 15, on the margin.
    // Vertically both switch and label are centred on 12 + 8 = 20.
    aSwitch_->setFrame({width - kTopSide - drawnWidth - (size.width - drawnWidth) / 2,
                        kTopLabelTop + kTopLabelHeight / 2 - size.height / 2, size.width, size.height});
    // This view owns the switch and the switch keeps the callback, so the callback holds the view
    // weakly; a strong hold would be a cycle.
    aSwitch_->addTarget(core::weakCallback(this,
                                           [](PXMMarketWarningAllTopVW& self, ui::Control&) {
                                               self.on_ = self.aSwitch_->isOn();
                                               if (self.statusBlock_) self.statusBlock_(self.on_);
                                           }),
                        ui::ControlEvents::valueChanged);
    addSubview(aSwitch_);
    auto band = std::make_shared<ui::View>(ui::Rect{0, kTopBandTop, width, kTopBandHeight});
    band->setBackgroundColor(pxm_warningBandColor());
    addSubview(band);
}

void PXMMarketWarningAllTopVW::buildChips() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    // With horizontal scrolling the line spacing is the gap between columns, so this is the value
    // that parts neighbouring chips.
    layout->setMinimumLineSpacing(kTopChipGap);
    layout->setMinimumInteritemSpacing(kTopChipGap);
    const double chipsTop = kTopBandTop + kTopBandHeight;
    chips_ = std::make_shared<ui::CollectionView>(ui::Rect{0, chipsTop, width, kChipRowHeight}, layout);
    chips_->setBackgroundColor(ui::Color::white());
    chips_->setShowsHorizontalScrollIndicator(false);
    chips_->setShowsVerticalScrollIndicator(false);
    // An inset rather than a narrower frame: the first chip lines up with the label above, yet
    // chips can scroll right up to the screen edges.
    chips_->setContentInset(ui::EdgeInsets{0, kTopSide, 0, kTopSide});
    PXMBaseCVCL::registerCellClass<PXMMarketChangeCategoryCL>(*chips_);
    const auto self = std::static_pointer_cast<PXMMarketWarningAllTopVW>(shared_from_this());
    chips_->setDataSource(self);
    chips_->setDelegate(self);
    addSubview(chips_);
    auto line = std::make_shared<ui::View>(ui::Rect{0, chipsTop + kChipRowHeight, width, theme.separatorHeight});
    line->setBackgroundColor(theme.separatorColor);
    addSubview(line);
}

void PXMMarketWarningAllTopVW::setOn(bool on) {
    // Written here as well as in the valueChanged callback, so on() agrees with the switch
    // whichever way it was moved.
    on_ = on;
    aSwitch_->setOn(on);
}

int PXMMarketWarningAllTopVW::numberOfItemsInSection(ui::CollectionView&, int) {
    return static_cast<int>(dataSource_.size());
}

std::shared_ptr<ui::CollectionViewCell> PXMMarketWarningAllTopVW::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    // The cast relies on buildChips() having registered this class under the same cell ID.
    auto cell = std::static_pointer_cast<PXMMarketChangeCategoryCL>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMMarketChangeCategoryCL>(), indexPath));
    const auto index = static_cast<std::size_t>(indexPath.row);
    const auto& model = dataSource_.at(index);
    // Worked out afresh for each cell, so the old choice needs no clearing. A record whose cell
    // has not been asked for since may hold an outdated flag; selectIndex_ is what counts.
    model->selectFlag = index == selectIndex_;
    cell->setNormalModel(model);
    return cell;
}

std::optional<ui::Size> PXMMarketWarningAllTopVW::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                        ui::CollectionViewLayout&,
                                                                        const ui::IndexPath& indexPath) {
    return PXMMarketChangeCategoryCL::calculateNormalSizeWithModel(*dataSource_.at(static_cast<std::size_t>(indexPath.row)));
}

void PXMMarketWarningAllTopVW::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    // The sign is tested before the cast, since -1 would become a huge unsigned index.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= dataSource_.size()) return;
    selectIndex_ = static_cast<std::size_t>(indexPath.row);
    currentModel_ = dataSource_[selectIndex_];
    // Makes the visible cells pass through cellForItemAtIndexPath again, which moves the highlight
    // from the old chip to the new one.
    chips_->reloadData();
    if (block_) block_(currentModel_);
    chips_->scrollToItem(indexPath, ui::CollectionView::ScrollPosition::centeredHorizontally, true);
}
