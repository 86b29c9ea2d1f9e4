#include "Business/Trade/VC/PXMPositionDetailVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketHorizonDetailVC.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDetailDTO.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/Trade/VW/Position/PXMPositionCloseVW.h"
#include "Business/Trade/VW/Position/PXMPositionDetailPriceVW.h"
#include "Business/Trade/VW/Position/PXMPositionDetailProfitCL.h"
#include "Business/Trade/VW/Position/PXMPositionPreferencesVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "StockChart/Charts/KLineChart.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kButtonWidth = 150;
constexpr double kPositionDetailButtonSide = 30;
constexpr double kPositionDetailButtonHeight = 36;
constexpr double kChartDesignHeight = 250;
constexpr double kPositionDetailDesignWidth = 375;
constexpr uint64_t kPositionChartStyle = 0;
constexpr const char* kSettingBackgroundHex = "ECF0FA";
constexpr double kDisabledAlpha = 0.2;
constexpr double kOrderRowHeight = 44;
constexpr double kFullScreenButtonInset = 10;
constexpr double kFullScreenButtonTop = 65;
constexpr double kFullScreenButtonSize = 25;

std::string orEmpty(const std::string& text) { return text.empty() ? "--" : text; }

}  // namespace

PXMPositionDetailVC::PXMPositionDetailVC(const PXMMetaTraderPositionDTO& position)
    : PXMBaseMarketDetailVC(position.symbol, position.symbolDesc),
      orderId_(std::to_string(position.orderId)),
      publishFlag_(position.publishOrderFlag) {
    p_configTitleView(position);
}

PXMPositionDetailVC::~PXMPositionDetailVC() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

void PXMPositionDetailVC::p_configTitleView(const PXMMetaTraderPositionDTO& position) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto title = std::make_shared<ui::Label>();
    title->setNumberOfLines(2);
    title->setTextAlignment(ui::TextAlignment::center);
    ui::AttributedString text(PXMMarketUtil::sideStringWithDirection(position.direction) + " " + position.symbol,
                              {.font = ui::Font::system(16, ui::FontWeight::medium), .foregroundColor = theme.titleColor});
    if (!position.symbolDesc.empty()) {
        text.append(ui::AttributedString("\n" + position.symbolDesc,
                                         {.font = ui::Font::system(12), .foregroundColor = theme.subtitleColor}));
    }
    title->setAttributedText(text);
    title->setFrame({0, 0, 200, 44});
    navigationItem()->setTitleView(title);
    const std::string symbol = position.symbol;
    const std::string desc = position.symbolDesc;
    addNormalRightButtonWithText(*this, BundleEx::localized("Tab_Markets"), [symbol, desc] {
        auto model = std::make_shared<PXMSymbolDTO>();
        model->symbolCode = symbol;
        model->desc = desc;
        PXMQuotationDetailHandler::pushQuotationDetailWithSourceSymbol(model);
    });
}

void PXMPositionDetailVC::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& page = *view();
    page.setBackgroundColor(theme.backgroundColor);
    const auto makeButton = [this, &theme](const std::string& title, const ui::Color& titleColor,
                                           const ui::Color& background, void (PXMPositionDetailVC::*action)()) {
        auto button = std::make_shared<ui::Button>();
        button->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
        button->setTitle(title, ui::ControlState::normal);
        button->setTitleColor(titleColor, ui::ControlState::normal);
        button->setBackgroundColor(background);
        button->layer()->setCornerRadius(4);
        button->setClipsToBounds(true);
        handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside,
                                   core::weakCallback(this, [action](PXMPositionDetailVC& self, auto&&...) {
                                       (self.*action)();
                                   }));
        (void)theme;
        return button;
    };
    settingButton_ = makeButton(BundleEx::localized("Position_SL") + "/" + BundleEx::localized("Position_TP"),
                                theme.mainColor, *ui::Color::fromHex(kSettingBackgroundHex),
                                &PXMPositionDetailVC::p_onSettingAction);
    closeButton_ = makeButton(BundleEx::localized("Position_Close"), theme.themeTextColor, theme.mainColor,
                              &PXMPositionDetailVC::p_onCloseAction);
    pxm_addChildView(page, settingButton_);
    pxm_addChildView(page, closeButton_);
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(0);
    pxm_createMasonries(*settingButton_, [&page, bottom](ui::ConstraintMaker& make) {
        make.left().equalTo(page).offset(kPositionDetailButtonSide);
        make.width().equalTo(kButtonWidth);
        make.height().equalTo(kPositionDetailButtonHeight);
        make.bottom().equalTo(page).offset(-bottom);
    });
    pxm_createMasonries(*closeButton_, [&page, bottom](ui::ConstraintMaker& make) {
        make.right().equalTo(page).offset(-kPositionDetailButtonSide);
        make.width().equalTo(kButtonWidth);
        make.height().equalTo(kPositionDetailButtonHeight);
        make.bottom().equalTo(page).offset(-bottom);
    });

    detailPriceView_ = PXMPositionDetailPriceVW::create({0, 0, zt_shorterSide(), PXMPositionDetailPriceVW::kHeight});
    const auto chart = createChartContentView();
    setChartContentView(chart);
    const auto& spinner = indicatorView();
    chart->addSubview(spinner);
    spinner->setHidden(true);
    ui::ConstraintMaker::makeConstraints(*spinner, [&chart](ui::ConstraintMaker& make) { make.center().equalTo(*chart); });
    fullScreenButton_ = std::make_shared<ui::Button>();
    fullScreenButton_->setImage(ui::Image::named("icon_quotation_fullscreen"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*fullScreenButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMPositionDetailVC& self, auto&&...) {
                                   self.p_onHorizonAction();
                               }));
    chart->addSubview(fullScreenButton_);
    ui::ConstraintMaker::makeConstraints(*fullScreenButton_, [&chart](ui::ConstraintMaker& make) {
        make.right().equalTo(*chart).offset(-kFullScreenButtonInset);
        make.top().equalTo(*chart).offset(kFullScreenButtonTop);
        make.size().equalTo(ui::Size{kFullScreenButtonSize, kFullScreenButtonSize});
    });

    const auto& table = tableView();
    pxm_addChildView(page, table);
    pxm_addChildView(page, chart);
    pxm_addChildView(page, detailPriceView_);
    pxm_createMasonries(*detailPriceView_, [&page](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(page);
        make.height().equalTo(PXMPositionDetailPriceVW::kHeight);
    });
    const double chartHeight = zt_shorterSide() * kChartDesignHeight / kPositionDetailDesignWidth;
    ui::View& strip = *detailPriceView_;
    pxm_createMasonries(*chart, [&page, &strip, chartHeight](ui::ConstraintMaker& make) {
        make.left().right().equalTo(page);
        make.top().equalTo(ui::bottomAnchor(strip));
        make.height().equalTo(chartHeight);
    });
    ui::View& chartView = *chart;
    ui::View& close = *closeButton_;
    gpt_recreateMasonries(*table, [&page, &chartView, &close](ui::ConstraintMaker& make) {
        make.left().right().equalTo(page);
        make.top().equalTo(ui::bottomAnchor(chartView));
        make.bottom().equalTo(ui::topAnchor(close));
    });
    table->setEstimatedRowHeight(44);
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(theme.titleColor.withAlpha(0.1));
    pxm_addChildView(page, separator);
    pxm_createMasonries(*separator, [&page, &chartView](ui::ConstraintMaker& make) {
        make.left().right().equalTo(page);
        make.top().equalTo(ui::bottomAnchor(chartView));
        make.height().equalTo(1);
    });
    const auto& frame = chart->timeView()->selectedTimeViewModel();
    updateKline(frame ? frame->code : "", 0);
    table->reloadData();
    updateButtons();
    p_getPositionDetailWithOrderID(orderId_);
    PXMMetaTraderACTManager::shardManager().addDelegate(
        std::dynamic_pointer_cast<PXMPositionDetailVC>(shared_from_this()));
}

void PXMPositionDetailVC::p_onHorizonAction() {
    if (!chartContentView()) return;
    auto landscape = PXMMarketHorizonDetailVC::initWithSymbolModel(*symbolModel(), chartContentView());
    landscape->onCloseBlock = core::weakCallback(this, [weakLandscape = std::weak_ptr<PXMMarketHorizonDetailVC>(landscape)](
                                                           PXMPositionDetailVC& self) {
        const auto shown = weakLandscape.lock();
        if (!shown) return;
        self.takeBackFromLandscape(*shown->symbolModel(), shown->selectedPeriodCode());
    });
    landscape->setHidesBottomBarWhenPushed(true);
    landscape->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    presentViewController(landscape, true);
}

std::shared_ptr<PXMChartContentVW> PXMPositionDetailVC::createChartContentView() {
    const double height = zt_shorterSide() * kChartDesignHeight / kPositionDetailDesignWidth;
    auto chart = PXMChartContentVW::create({0, PXMPositionDetailPriceVW::kHeight, zt_shorterSide(), height},
                                           PXMKLineTypeDTO::defaultLineTypeArray(), kPositionChartStyle);
    chart->eventBlock = [](PXMChartContentVW&, int64_t) {};
    chart->itemClickedBlock = core::weakCallback(
        this, [](PXMPositionDetailVC& self, PXMChartContentVW&, const std::shared_ptr<PXMKLineTypeDTO>& frame) {
            if (frame && !frame->isTLine) self.updateKline(frame->code, 0);
        });
    chart->lineChart()->RefreshBlock = core::weakCallback(this, [](PXMPositionDetailVC& self) {
        self.refreshMoreKlineData();
    });
    return chart;
}

void PXMPositionDetailVC::p_getPositionDetailWithOrderID(const std::string& orderId) {
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    const auto self = std::static_pointer_cast<PXMPositionDetailVC>(shared_from_this());
    PXMMetaTraderQueryNetwork::getHoldPositionDetail(
        orderId, PXMResponseResult::modelClass<PXMMetaTraderPositionDetailDTO>(),
        [self, orderId](const PXMResponseResult& result) {
            const auto record = result.record<PXMMetaTraderPositionDetailDTO>();
            if (!result.isSuccess() || !record) {
                // Retry asks again.
                showPageLoad(*self->view(), PXMPageLoadConfig::failedConfig(core::weakCallback(
                                                self.get(), [orderId](PXMPositionDetailVC& screen) {
                                                    screen.p_getPositionDetailWithOrderID(orderId);
                                                })));
                return;
            }
            self->positionModel_ = std::make_shared<PXMMetaTraderPositionDetailDTO>(*record);
            const auto& model = *self->positionModel_;
            if (const auto& chart = self->chartContentView()) {
                chart->setOpenPrice(calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, std::string("0"),
                                                                       model.openPrice,
                                                                       static_cast<int16_t>(model.priceScale)));
            }
            self->detailPriceView_->setPositionModel(self->positionModel_);
            self->updateButtons();
            self->tableView()->reloadData();
            dismissPageLoadView(*self->view());
            nlohmann::ordered_json params;
            params["symbolId"] = model.symbol;
            params["symbolName"] = model.symbolDesc;
            PXMAnalytics::logEvent("view_order_detail", params);
        });
}

void PXMPositionDetailVC::updateButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    const bool usable = positionModel_ && !closedElsewhere_;
    const bool open = usable && positionModel_->tradeOpen;
    for (const auto& button : {settingButton_, closeButton_}) {
        button->setEnabled(usable);
        button->setBackgroundColor(open ? theme.mainColor : theme.titleColor.withAlpha(kDisabledAlpha));
    }
}

void PXMPositionDetailVC::p_onSettingAction() {
    if (!positionModel_ || closedElsewhere_) return;
    if (!positionModel_->tradeOpen) {
        PXMMarketUtil::showNextOpenTimeAlert(positionModel_->nextOpenTime, shared_from_this());
        return;
    }
    PXMPositionPreferencesVW::showPositionEdit(
        positionModel_, shared_from_this(),
        core::weakCallback(this, [](PXMPositionDetailVC& self, const std::shared_ptr<PXMMetaTraderPositionDTO>& updated) {
            if (updated && self.positionModel_ && updated.get() != self.positionModel_.get()) {
                self.positionModel_->sl = updated->sl;
                self.positionModel_->tp = updated->tp;
            }
            self.tableView()->reloadData();
        }));
}

void PXMPositionDetailVC::p_onCloseAction() {
    if (!positionModel_ || closedElsewhere_) return;
    if (!positionModel_->tradeOpen) {
        PXMMarketUtil::showNextOpenTimeAlert(positionModel_->nextOpenTime, shared_from_this());
        return;
    }
    PXMPositionCloseVW::showPositionClose(
        positionModel_, false, shared_from_this(),
        core::weakCallback(this, [](PXMPositionDetailVC& self, const std::string& lots) {
            if (!self.positionModel_) return;
            // Lots as decimals: nothing (or less) left means the position is gone.
            const Decimal left = decimalOrZero(self.positionModel_->volume).subtract(decimalOrZero(lots));
            if (left.isZero() || left.isNegative()) {
                if (const auto navigation = self.navigationController()) navigation->popViewController(true);
                return;
            }
            self.positionModel_->volume = left.toPlainString();
            self.tableView()->reloadData();
        }));
}

void PXMPositionDetailVC::onMTAccountManagerPositionChanged(const Position& position) {
    if (!position || !positionModel_ || closedElsewhere_ || position->orderId != positionModel_->orderId) return;
    positionModel_->syncPosition(*position);
    detailPriceView_->setPositionModel(positionModel_);
    if (profitCell_) profitCell_->setPositionModel(positionModel_);
}

void PXMPositionDetailVC::onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
    if (!positionModel_ || closedElsewhere_ || !positions) return;
    const int64_t orderId = positionModel_->orderId;
    const bool held = std::any_of(positions->begin(), positions->end(),
                                  [orderId](const auto& position) { return position && position->orderId == orderId; });
    if (!held) showClosed();
}

void PXMPositionDetailVC::showClosed() {
    closedElsewhere_ = true;
    updateButtons();
    closeButton_->setTitle(BundleEx::localized("Position_Closed"), ui::ControlState::normal);
}

std::string PXMPositionDetailVC::rowValue(int row) const {
    if (!positionModel_) return "";
    const auto& model = *positionModel_;
    switch (row) {
    case 1: return std::to_string(model.orderId);
    case 2: return orEmpty(model.sl) + "/" + orEmpty(model.tp);
    case 3: return orEmpty(model.volume);
    case 4: return PXMDateFormatter::stringFromTimeInteval(model.openTime);
    case 5: return orEmpty(model.openReason);
    case 6: return PXMMarketUtil::currencyString(model.margin);
    default: return "";
    }
}

std::optional<double> PXMPositionDetailVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    return indexPath.row == 0 ? PXMPositionDetailProfitCL::kRowHeight : kOrderRowHeight;
}

int PXMPositionDetailVC::numberOfRowsInSection(ui::TableView&, int) { return kRows; }

std::shared_ptr<ui::TableViewCell> PXMPositionDetailVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    const auto& theme = PXMThemeManager::sharedManager();
    if (indexPath.row == 0) {
        if (!profitCell_) {
            profitCell_ = PXMBaseTVCL::create<PXMPositionDetailProfitCL>(
                ui::TableViewCellStyle::standard, PXMBaseTVCL::tableViewCellID<PXMPositionDetailProfitCL>());
        }
        profitCell_->setPositionModel(positionModel_);
        return profitCell_;
    }
    static const char* const kTitles[] = {"", "Position_OrderNo", "Position_Detail_SLTPPrice", "Deal_Lot",
                                          "Position_OpenTime", "Position_OpenReason", "Capital_Margin"};
    const std::string identifier = PXMBaseTVCL::tableViewCellID<PXMBaseTVCL>();
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) cell = PXMBaseTVCL::create<PXMBaseTVCL>(ui::TableViewCellStyle::value1, identifier);
    cell->textLabel()->setFont(ui::Font::system(13));
    cell->textLabel()->setTextColor(theme.subtitleColor);
    cell->detailTextLabel()->setFont(ui::Font::system(13));
    cell->detailTextLabel()->setTextColor(theme.titleColor);
    const int row = std::clamp(indexPath.row, 1, kRows - 1);
    cell->textLabel()->setText(BundleEx::localized(kTitles[row]));
    cell->detailTextLabel()->setText(rowValue(row));
    return cell;
}
