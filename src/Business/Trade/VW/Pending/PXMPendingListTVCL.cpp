#include "Business/Trade/VW/Pending/PXMPendingListTVCL.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "Util/PXMSymbolSideModel.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kPendingRowInset = 15;
constexpr double kPendingRowTitleTop = 13;
constexpr double kPendingRowBand = 8;
constexpr double kPendingRowSideGap = 10;
constexpr double kPendingRowSideHeight = 15;
constexpr double kPendingRowPriceGap = 8;
constexpr double kPendingRowCaptionGap = 4;
constexpr double kPendingRowLineGap = 6;
constexpr double kPendingRowLevelHeight = 16;
constexpr double kPendingRowButtonTop = 8;
constexpr ui::Size kPendingRowButton{64, 26};
constexpr double kPendingRowColumnX = 200;
constexpr double kPendingRowDesignWidth = 375;
constexpr const char* kPendingRowSettingBackground = "ECF0FA";

std::shared_ptr<ui::Label> pendingRowLabel(const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

std::shared_ptr<PXMTitleValueNewView> pendingRowPrice(const char* captionKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto view = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionVertical, "--", CommonKit::numberFontWithFontName("Roboto-Regular", 12), theme.titleColor,
        ui::TextAlignment::left, BundleEx::localized(captionKey), ui::Font::system(12), theme.lightTitleColor,
        ui::TextAlignment::left);
    view->setSpacing(kPendingRowCaptionGap);
    return view;
}

// A figure the server left out shows as "--".
std::string pendingRowFigure(const std::string& value) { return value.empty() ? std::string("--") : value; }

ui::AttributedString pendingRowLevel(const char* key, const std::string& value) {
    ui::AttributedString text(BundleEx::localized(key) + ": ");
    text.append(ui::AttributedString(pendingRowFigure(value),
                                     {.foregroundColor = PXMThemeManager::sharedManager().titleColor}));
    return text;
}

}  // namespace

void PXMPendingListTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    symbolListObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMCommonSymbolListManager::kCommonSymbolListChangedNotification, nullptr,
        core::weakCallback(this, [](PXMPendingListTVCL& self, const core::Notification&) {
            self.p_updateTagLeverageAndDesc();
            self.setNeedsLayout();
        }));
    addLongPressToShowQuickTranscationWithBlock(
        contentView(), [weak = core::weakSelf(this)]() -> std::shared_ptr<PXMSymbolSideModel> {
            const auto self = weak.lock();
            if (!self || !self->pendingModel_ || self->pendingModel_->symbol.empty()) return nullptr;
            return PXMSymbolSideModel::modelWithSymbol(
                self->pendingModel_->symbol,
                static_cast<int>(PXMMarketUtil::sideWithDirection(self->pendingModel_->direction)));
        });
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(8);
    contentView()->addSubview(container_);
    band_ = std::make_shared<ui::View>();
    band_->setBackgroundColor(theme.darkBackgroundColor);
    contentView()->addSubview(band_);

    titleLabel_ = pendingRowLabel(ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor);
    sideLabel_ = PXMLabel::labelWithInset({0, 6, 0, 6}, "", theme.increasePriceColor,
                                          ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    sideLabel_->layer()->setCornerRadius(2);
    sideLabel_->layer()->setBorderWidth(theme.separatorHeight);
    pendingPriceView_ = pendingRowPrice("Pending_PendingPrice");
    currentPriceView_ = pendingRowPrice("Position_CurrentPrice");
    const ui::Font number = CommonKit::numberFontWithFontName("Roboto-Regular", 12);
    slLabel_ = pendingRowLabel(number, theme.lightTitleColor);
    tpLabel_ = pendingRowLabel(number, theme.lightTitleColor);
    timeLabel_ = pendingRowLabel(number, theme.lightTitleColor);
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(theme.separatorColor);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
             titleLabel_, sideLabel_, pendingPriceView_, currentPriceView_, slLabel_, tpLabel_, line_, timeLabel_}) {
        container_->addSubview(view);
    }
    tagLine_.addTo(*container_);
    const auto openDetail = core::weakCallback(this, [](PXMPendingListTVCL& self, ui::GestureRecognizer&) {
        if (self.pendingModel_) {
            PXMTradeSymbolTagLine::openQuoteDetail(self.pendingModel_->symbol, self.pendingModel_->symbolDesc);
        }
    });
    addAction(titleLabel_, openDetail);
    addAction(sideLabel_, openDetail);
    makeButtons();
    p_updateTagLeverageAndDesc();
}

void PXMPendingListTVCL::makeButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto make = [this](const char* key, const ui::Color& titleColor, const ui::Color& background,
                             void (PXMPendingListTVCL::*action)()) {
        auto button = std::make_shared<ui::Button>();
        button->titleLabel()->setFont(ui::Font::system(12, ui::FontWeight::medium));
        button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
        button->setTitleColor(titleColor, ui::ControlState::normal);
        button->setBackgroundColor(background);
        button->layer()->setCornerRadius(4);
        button->addTarget(core::weakCallback(this, [action](PXMPendingListTVCL& self, auto&&...) { (self.*action)(); }),
                          ui::ControlEvents::touchUpInside);
        container_->addSubview(button);
        return button;
    };
    settingButton_ = make("Btn_Update", theme.mainColor, *ui::Color::fromHex(kPendingRowSettingBackground),
                          &PXMPendingListTVCL::p_onSettingAction);
    closeButton_ = make("Position_Close", theme.themeTextColor, theme.mainColor, &PXMPendingListTVCL::p_onCloseAction);
}

void PXMPendingListTVCL::p_onSettingAction() {
    if (onUpdatePendingBlock_) onUpdatePendingBlock_();
}

void PXMPendingListTVCL::p_onCloseAction() {
    if (onClosePendingBlock_) onClosePendingBlock_();
}

void PXMPendingListTVCL::setPendingModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& pendingModel) {
    pendingModel_ = pendingModel;
    if (!pendingModel) return;
    const auto& record = *pendingModel;
    titleLabel_->setText(pendingRowFigure(record.symbol) + " " + pendingRowFigure(record.volume) + " " +
                         BundleEx::localized("Deal_Lot"));
    p_updateTagLeverageAndDesc();
    pendingPriceView_->titleLabel()->setText(pendingRowFigure(record.pendingPrice));
    renderCurrentPrice();
    const ui::Color side = PXMMarketUtil::colorWithDirection(record.direction);
    sideLabel_->setText(PXMMarketUtil::sideStringWithDirection(record.direction));
    sideLabel_->setTextColor(side);
    sideLabel_->layer()->setBorderColor(side);
    sideLabel_->setBackgroundColor(side.withAlpha(0.1));
    timeLabel_->setText(PXMDateFormatter::stringFromTimeInteval(record.time));
    slLabel_->setAttributedText(pendingRowLevel("Position_SL", record.sl));
    tpLabel_->setAttributedText(pendingRowLevel("Position_TP", record.tp));
    setNeedsLayout();
}

void PXMPendingListTVCL::refreshQuote() {
    if (pendingModel_) renderCurrentPrice();
}

void PXMPendingListTVCL::renderCurrentPrice() {
    const auto& price = currentPriceView_->titleLabel();
    price->setText(pendingRowFigure(pendingModel_->currentPrice));
    price->setTextColor(PXMMarketUtil::colorWithRise(pendingModel_->u_RiseType));
}

void PXMPendingListTVCL::p_updateTagLeverageAndDesc() {
    if (!pendingModel_) {
        tagLine_.update(std::nullopt, "");
        return;
    }
    tagLine_.update(pendingModel_->symbol, pendingModel_->symbolDesc);
}

void PXMPendingListTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    const double height = std::max(0.0, bounds.size.height - kPendingRowBand);
    container_->setFrame({0, 0, bounds.size.width, height});
    band_->setFrame({0, height, bounds.size.width, kPendingRowBand});
    const double width = bounds.size.width;
    const double column = zt_shorterSide() * kPendingRowColumnX / kPendingRowDesignWidth;

    const ui::Size title = titleLabel_->sizeThatFits({1e6, 1e6});
    const double titleWidth = std::min(title.width, std::max(0.0, width - 2 * kPendingRowInset));
    titleLabel_->setFrame({kPendingRowInset, kPendingRowTitleTop, titleWidth, title.height});
    const double titleBottom = kPendingRowTitleTop + title.height;
    const ui::Size side = sideLabel_->sizeThatFits({1e6, 1e6});
    sideLabel_->setFrame({kPendingRowInset + titleWidth + kPendingRowSideGap,
                          kPendingRowTitleTop + (title.height - kPendingRowSideHeight) / 2, side.width,
                          kPendingRowSideHeight});

    const bool tags = tagLine_.layout(kPendingRowInset, titleBottom + PXMTradeSymbolTagLine::kCentreBelowTitle,
                                      column - kPendingRowPriceGap);
    const double priceTop =
        titleBottom + (tags ? PXMTradeSymbolTagLine::kBelowTitleWithLine : PXMTradeSymbolTagLine::kBelowTitleWithout);
    const double priceHeight = pendingPriceView_->titleLabel()->sizeThatFits({1e6, 1e6}).height + kPendingRowCaptionGap +
                               pendingPriceView_->valueLabel()->sizeThatFits({1e6, 1e6}).height;
    pendingPriceView_->setFrame(
        {kPendingRowInset, priceTop, std::max(0.0, column - kPendingRowPriceGap - kPendingRowInset), priceHeight});
    currentPriceView_->setFrame({column, priceTop, std::max(0.0, width - kPendingRowInset - column), priceHeight});

    const double levelTop = priceTop + priceHeight + kPendingRowLineGap;
    slLabel_->setFrame({kPendingRowInset, levelTop, std::max(0.0, column - kPendingRowPriceGap - kPendingRowInset),
                        kPendingRowLevelHeight});
    tpLabel_->setFrame({column, levelTop, std::max(0.0, width - kPendingRowInset - column), kPendingRowLevelHeight});
    const double lineTop = levelTop + kPendingRowLevelHeight + kPendingRowLineGap;
    const double separator = PXMThemeManager::sharedManager().separatorHeight;
    line_->setFrame({kPendingRowInset, lineTop, std::max(0.0, width - 2 * kPendingRowInset), separator});
    const double buttonTop = lineTop + separator + kPendingRowButtonTop;
    closeButton_->setFrame({width - kPendingRowInset - kPendingRowButton.width, buttonTop, kPendingRowButton.width,
                            kPendingRowButton.height});
    settingButton_->setFrame({width - 2 * (kPendingRowInset + kPendingRowButton.width), buttonTop,
                              kPendingRowButton.width, kPendingRowButton.height});
    const ui::Size time = timeLabel_->sizeThatFits({1e6, 1e6});
    timeLabel_->setFrame({kPendingRowInset, buttonTop + (kPendingRowButton.height - time.height) / 2,
                          std::max(0.0, settingButton_->frame().origin.x - 2 * kPendingRowInset), time.height});
}
