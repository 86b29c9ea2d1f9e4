#include "Business/Trade/VC/PXMPendingDetailVC.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/VW/PXMTradeSymbolTagLine.h"
#include "Business/Trade/VW/Pending/PXMPendingCancelVW.h"
#include "Business/Trade/VW/Pending/PXMPendingDetailPriceVW.h"
#include "Business/Trade/VW/Pending/PXMPendingEditVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/Charts/KLineChart.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kPendingDetailButtonWidth = 150;
constexpr double kPendingDetailButtonSide = 30;
constexpr double kPendingDetailButtonHeight = 36;
constexpr double kPendingDetailChartHeight = 250;
constexpr double kPendingDetailDesignWidth = 375;
constexpr uint64_t kPendingDetailChartStyle = 0;
constexpr const char* kPendingDetailSettingBackground = "ECF0FA";
constexpr double kPendingDetailClosedAlpha = 0.2;

std::string pendingDetailFigure(const std::string& text) { return text.empty() ? std::string("--") : text; }

}  // namespace

PXMPendingDetailVC::PXMPendingDetailVC(const std::shared_ptr<PXMMetaTraderPendingDTO>& pendingModel)
    : PXMBaseMarketDetailVC(pendingModel->symbol, pendingModel->symbolDesc),
      positionModel_(pendingModel),
      orderId_(std::to_string(pendingModel->orderId)) {
    p_configTitleView(*pendingModel);
}

void PXMPendingDetailVC::p_configTitleView(const PXMMetaTraderPendingDTO& record) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto title = std::make_shared<ui::Label>();
    title->setNumberOfLines(2);
    title->setTextAlignment(ui::TextAlignment::center);
    ui::AttributedString text(PXMMarketUtil::sideStringWithDirection(record.direction) + " " + record.symbol,
                              {.font = ui::Font::system(16, ui::FontWeight::medium), .foregroundColor = theme.titleColor});
    if (!record.symbolDesc.empty()) {
        text.append(ui::AttributedString("\n" + record.symbolDesc,
                                         {.font = ui::Font::system(12), .foregroundColor = theme.subtitleColor}));
    }
    title->setAttributedText(text);
    title->setFrame({0, 0, 200, 44});
    navigationItem()->setTitleView(title);
    const std::string symbol = record.symbol;
    const std::string desc = record.symbolDesc;
    addNormalRightButtonWithText(*this, BundleEx::localized("Tab_Markets"),
                                 [symbol, desc] { PXMTradeSymbolTagLine::openQuoteDetail(symbol, desc); });
}

std::shared_ptr<ui::Button> PXMPendingDetailVC::makeButton(const char* key, const ui::Color& titleColor,
                                                           const ui::Color& background,
                                                           void (PXMPendingDetailVC::*action)()) {
    auto button = std::make_shared<ui::Button>();
    button->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
    button->setTitleColor(titleColor, ui::ControlState::normal);
    button->setBackgroundColor(background);
    button->layer()->setCornerRadius(4);
    button->setClipsToBounds(true);
    handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [action](PXMPendingDetailVC& self, auto&&...) {
                                   (self.*action)();
                               }));
    return button;
}

void PXMPendingDetailVC::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& page = *view();
    page.setBackgroundColor(theme.backgroundColor);
    const ui::Color settingBackground = *ui::Color::fromHex(kPendingDetailSettingBackground);
    settingButton_ = makeButton("Btn_Update", theme.mainColor, settingBackground, &PXMPendingDetailVC::p_onSettingAction);
    closeButton_ = makeButton("Btn_Cancel", theme.themeTextColor, theme.mainColor, &PXMPendingDetailVC::p_onCloseAction);
    pxm_addChildView(page, settingButton_);
    pxm_addChildView(page, closeButton_);
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(0);
    pxm_createMasonries(*settingButton_, [&page, bottom](ui::ConstraintMaker& make) {
        make.left().equalTo(page).offset(kPendingDetailButtonSide);
        make.width().equalTo(kPendingDetailButtonWidth);
        make.height().equalTo(kPendingDetailButtonHeight);
        make.bottom().equalTo(page).offset(-bottom);
    });
    pxm_createMasonries(*closeButton_, [&page, bottom](ui::ConstraintMaker& make) {
        make.right().equalTo(page).offset(-kPendingDetailButtonSide);
        make.width().equalTo(kPendingDetailButtonWidth);
        make.height().equalTo(kPendingDetailButtonHeight);
        make.bottom().equalTo(page).offset(-bottom);
    });

    detailPriceView_ = PXMPendingDetailPriceVW::create({0, 0, zt_shorterSide(), PXMPendingDetailPriceVW::kHeight});
    const auto chart = createChartContentView();
    setChartContentView(chart);
    const auto& spinner = indicatorView();
    chart->addSubview(spinner);
    spinner->setHidden(true);
    ui::ConstraintMaker::makeConstraints(*spinner, [&chart](ui::ConstraintMaker& make) { make.center().equalTo(*chart); });
    const auto& table = tableView();
    pxm_addChildView(page, table);
    pxm_addChildView(page, chart);
    pxm_addChildView(page, detailPriceView_);
    pxm_createMasonries(*detailPriceView_, [&page](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(page);
        make.height().equalTo(PXMPendingDetailPriceVW::kHeight);
    });
    const double chartHeight = zt_shorterSide() * kPendingDetailChartHeight / kPendingDetailDesignWidth;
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
    table->setRowHeight(ui::TableView::kAutomaticDimension);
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
    detailPriceView_->setPositionModel(positionModel_);
    // Decided once: later quotes leave the look alone.
    if (!positionModel_->tradeOpen) {
        const ui::Color closed = theme.titleColor.withAlpha(kPendingDetailClosedAlpha);
        settingButton_->setBackgroundColor(closed);
        closeButton_->setBackgroundColor(closed);
    }
}

std::shared_ptr<PXMChartContentVW> PXMPendingDetailVC::createChartContentView() {
    const double height = zt_shorterSide() * kPendingDetailChartHeight / kPendingDetailDesignWidth;
    auto chart = PXMChartContentVW::create({0, PXMPendingDetailPriceVW::kHeight, zt_shorterSide(), height},
                                           PXMKLineTypeDTO::defaultLineTypeArray(), kPendingDetailChartStyle);
    chart->eventBlock = [](PXMChartContentVW&, int64_t) {};
    chart->itemClickedBlock = core::weakCallback(
        this, [](PXMPendingDetailVC& self, PXMChartContentVW&, const std::shared_ptr<PXMKLineTypeDTO>& frame) {
            if (frame && !frame->isTLine) self.updateKline(frame->code, 0);
        });
    chart->lineChart()->RefreshBlock = core::weakCallback(this, [](PXMPendingDetailVC& self) {
        self.refreshMoreKlineData();
    });
    return chart;
}

void PXMPendingDetailVC::onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    PXMBaseMarketDetailVC::onReceivedLatestQuotation(quote);
    if (quote.s != positionModel_->symbol) return;
    positionModel_->syncAsk(quote.a, quote.b);
    if (detailPriceView_) detailPriceView_->setPositionModel(positionModel_);
}

void PXMPendingDetailVC::p_onSettingAction() { p_updatePending(positionModel_); }

void PXMPendingDetailVC::p_onCloseAction() { p_cancelPendingModel(positionModel_); }

void PXMPendingDetailVC::p_updatePending(const std::shared_ptr<PXMMetaTraderPendingDTO>& record) {
    if (!record) return;
    const auto self = std::static_pointer_cast<PXMPendingDetailVC>(shared_from_this());
    PXMPendingEditVW::showPendingEdit(record, self, [self](const std::shared_ptr<PXMMetaTraderPendingDTO>& edited) {
        auto& own = *self->positionModel_;
        if (edited && edited != self->positionModel_) {
            own.sl = edited->sl;
            own.tp = edited->tp;
            own.pendingPrice = edited->pendingPrice;
        }
        self->detailPriceView_->setPositionModel(self->positionModel_);
        if (self->onEditPendingBlock) self->onEditPendingBlock();
        self->tableView()->reloadData();
    });
}

void PXMPendingDetailVC::p_cancelPendingModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& record) {
    if (!record) return;
    const auto self = std::static_pointer_cast<PXMPendingDetailVC>(shared_from_this());
    PXMPendingCancelVW::showCancelPending(record, self, [self] {
        if (self->onClosePendingBlock) self->onClosePendingBlock();
        if (const auto navigation = self->navigationController()) navigation->popViewController(true);
    });
}

std::string PXMPendingDetailVC::rowValue(int row) const {
    const auto& record = *positionModel_;
    switch (row) {
    case 0: return std::to_string(record.orderId);
    case 1: return pendingDetailFigure(record.sl) + "/" + pendingDetailFigure(record.tp);
    case 2: return pendingDetailFigure(record.volume);
    case 3: return PXMDateFormatter::stringFromTimeInteval(record.time);
    default: return "";
    }
}

int PXMPendingDetailVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMPendingDetailVC::numberOfRowsInSection(ui::TableView&, int) { return kRows; }

std::shared_ptr<ui::TableViewCell> PXMPendingDetailVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    static const char* const kTitles[] = {"Position_OrderNo", "Position_Detail_SLTPPrice", "Deal_Lot",
                                          "Position_OpenTime"};
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string identifier = PXMBaseTVCL::tableViewCellID<PXMBaseTVCL>();
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = PXMBaseTVCL::create<PXMBaseTVCL>(ui::TableViewCellStyle::value1, identifier);
        cell->textLabel()->setFont(ui::Font::system(13));
        cell->textLabel()->setTextColor(theme.subtitleColor);
        cell->detailTextLabel()->setFont(ui::Font::system(13));
        cell->detailTextLabel()->setTextColor(theme.titleColor);
    }
    const int row = std::clamp(indexPath.row, 0, kRows - 1);
    cell->textLabel()->setText(BundleEx::localized(kTitles[row]));
    cell->detailTextLabel()->setText(rowValue(row));
    return cell;
}
