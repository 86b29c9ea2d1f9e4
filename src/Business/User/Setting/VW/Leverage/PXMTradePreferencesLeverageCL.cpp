#include "Business/User/Setting/VW/Leverage/PXMTradePreferencesLeverageCL.h"

#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "Business/User/Setting/VW/Leverage/PXMLeverageCVCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/window/Screen.h"

#include <utility>

namespace {

constexpr double kLeverageRowInset = 15;
constexpr double kLeverageRowTitleTop = 12;
constexpr double kLeverageRowTitleHeight = 20;
constexpr double kLeverageRowTitleFont = 15;
constexpr double kLeverageRowTileRadius = 5;
// Four tiles, three gaps and the two side insets across the screen's shorter side.
constexpr double kLeverageRowTilesSpan = 75;

}  // namespace

double PXMTradePreferencesLeverageCL::calculateRowHeightWithItemCount(long count) {
    const long lines = (count - 1) / kTilesPerLine + 1;
    return kTitleBand + kTileHeight * static_cast<double>(lines) + kTileSpacing * static_cast<double>(lines - 1) +
           kBottomMargin;
}

void PXMTradePreferencesLeverageCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Leverage_Adjust"));
    titleLabel_->setFont(ui::Font::system(kLeverageRowTitleFont, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    contentView()->addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(kLeverageRowInset);
        make.top().equalTo(*contentView()).offset(kLeverageRowTitleTop);
        make.height().equalTo(kLeverageRowTitleHeight);
    });

    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::vertical);
    const double width = (ui::Screen::main().shorterSide() - kLeverageRowTilesSpan) / kTilesPerLine;
    layout->setItemSize(ui::Size{width, kTileHeight});
    layout->setMinimumLineSpacing(kTileSpacing);
    layout->setMinimumInteritemSpacing(kTileSpacing);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection_->setBackgroundColor(theme.backgroundColor);
    collection_->setContentInset(ui::EdgeInsets{0, kLeverageRowInset, 0, kLeverageRowInset});
    collection_->registerCell(PXMLeverageCVCL::tableViewCellID(), [] { return std::make_shared<PXMLeverageCVCL>(); });
    const auto self = std::static_pointer_cast<PXMTradePreferencesLeverageCL>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    contentView()->addSubview(collection_);
    ui::ConstraintMaker::makeConstraints(*collection_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*contentView());
        make.top().equalTo(*contentView()).offset(kTitleBand);
        make.bottom().equalTo(*contentView()).offset(-kBottomMargin);
    });
}

void PXMTradePreferencesLeverageCL::setDatasource(std::vector<std::shared_ptr<PXMLeverageDTO>> datasource) {
    datasource_ = std::move(datasource);
    collection_->reloadData();
}

int PXMTradePreferencesLeverageCL::numberOfItemsInSection(ui::CollectionView& collectionView, int section) {
    (void)collectionView;
    return section == 0 ? static_cast<int>(datasource_.size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> PXMTradePreferencesLeverageCL::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    const auto tile = std::dynamic_pointer_cast<PXMLeverageCVCL>(
        collectionView.dequeueReusableCell(PXMLeverageCVCL::tableViewCellID(), indexPath));
    if (!tile) return std::make_shared<ui::CollectionViewCell>();
    tile->setNormalBackgroundColor(ui::Color::fromRgbValue(0xEEF1FA));
    tile->setNormalTextColor(ui::Color::fromRgbValue(0x9296B9));
    tile->setBackgroundCornerRadius(kLeverageRowTileRadius);
    const auto at = static_cast<std::size_t>(indexPath.row);
    tile->setModel(indexPath.row >= 0 && at < datasource_.size() ? datasource_[at] : nullptr);
    return tile;
}

void PXMTradePreferencesLeverageCL::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                             const ui::IndexPath& indexPath) {
    (void)collectionView;
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (indexPath.row < 0 || at >= datasource_.size()) return;
    const auto& choice = datasource_[at];
    if (choice->current || !leverageChangeBlock_) return;
    leverageChangeBlock_(choice);
}
