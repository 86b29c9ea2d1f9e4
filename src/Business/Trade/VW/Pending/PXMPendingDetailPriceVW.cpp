#include "Business/Trade/VW/Pending/PXMPendingDetailPriceVW.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"

#include <algorithm>

namespace {

constexpr double kPendingPriceSpacing = 15;
constexpr double kPendingPriceLeading = 15;
constexpr double kPendingPriceTrailing = 10;
constexpr double kPendingPriceTop = 5;
constexpr double kPendingPriceBottom = 10;
constexpr double kPendingPriceTitleAlpha = 0.7;

std::shared_ptr<PXMTTitleValueVW> pendingPriceTile(const char* title) {
    const auto& theme = PXMThemeManager::sharedManager();
    return PXMTTitleValueVW::initWithDirection(
        PXMTitleValueDirectionVertical, BundleEx::localized(title), ui::Font::system(12),
        theme.titleColor.withAlpha(kPendingPriceTitleAlpha), ui::TextAlignment::center, "--",
        ui::Font::system(20, ui::FontWeight::bold), theme.titleColor, ui::TextAlignment::center);
}

}  // namespace

std::shared_ptr<PXMPendingDetailPriceVW> PXMPendingDetailPriceVW::create(const ui::Rect& frame) {
    auto strip = std::make_shared<PXMPendingDetailPriceVW>(Key{}, frame);
    strip->setupView();
    return strip;
}

PXMPendingDetailPriceVW::PXMPendingDetailPriceVW(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMPendingDetailPriceVW::setupView() {
    openPriceView_ = pendingPriceTile("Position_OpenPrice");
    currentPriceView_ = pendingPriceTile("Position_CurrentPrice");
    addSubview(currentPriceView_);
    addSubview(openPriceView_);
}

void PXMPendingDetailPriceVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect box = bounds();
    const double width =
        std::max(0.0, (box.size.width - kPendingPriceLeading - kPendingPriceSpacing - kPendingPriceTrailing) / 2);
    const double height = std::max(0.0, box.size.height - kPendingPriceTop - kPendingPriceBottom);
    currentPriceView_->setFrame({kPendingPriceLeading, kPendingPriceTop, width, height});
    openPriceView_->setFrame({kPendingPriceLeading + width + kPendingPriceSpacing, kPendingPriceTop, width, height});
}

void PXMPendingDetailPriceVW::setPositionModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& positionModel) {
    positionModel_ = positionModel;
    if (!positionModel) return;
    const auto figure = [](const std::string& value) { return value.empty() ? std::string("--") : value; };
    currentPriceView_->valueLabel()->setText(figure(positionModel->currentPrice));
    currentPriceView_->valueLabel()->setTextColor(PXMMarketUtil::colorWithRise(positionModel->u_RiseType));
    openPriceView_->valueLabel()->setText(figure(positionModel->pendingPrice));
}
