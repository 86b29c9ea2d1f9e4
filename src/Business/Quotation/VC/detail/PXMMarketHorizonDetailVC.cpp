/*
 * Shows a symbol's chart full screen in landscape, with its own price header, period bar and
 * symbol picker. It starts from a copy of the symbol and takes period and open price from the
 * portrait chart, then loads its own data through the base class. The hooks feed the answers to
 * the chart and header. Picking a symbol moves both this screen and the pager behind it; closing
 * first tells the opener, which reads the final symbol and period from here.
 */
#include "Business/Quotation/VC/detail/PXMMarketHorizonDetailVC.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/other/PXMMarketIndicatorPreferencesVC.h"
#include "Business/Quotation/VW/detail/PXMNewHorizonDetailHeaderVW.h"
#include "Business/Quotation/VW/detail/change/PXMMarketChangeVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMSystemProfile.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"
#include "core/WeakSelf.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"

namespace {

constexpr double kChartSideMargin = 20;
constexpr double kChartBottomGap = 20;
constexpr uint64_t kLandscapeChartStyle = 3;

}  // namespace

std::shared_ptr<PXMMarketHorizonDetailVC> PXMMarketHorizonDetailVC::initWithSymbolModel(
    const PXMSymbolDTO& symbol, const std::shared_ptr<PXMChartContentVW>& chartContent) {
    auto screen = std::make_shared<PXMMarketHorizonDetailVC>(symbol.symbolCode.value_or(""), symbol.desc.value_or(""));
    // Scale and tick size are carried over so that the header can format prices before this
    // screen's own symbol info has arrived.
    screen->symbolModel()->syncSymbol(symbol);
    screen->symbolModel()->yc = symbol.yc;
    screen->symbolModel()->setPriceScale(symbol.priceScale);
    screen->symbolModel()->tickSize = symbol.tickSize;
    // Has to be set before the view is set up, because setupView and the chart setup read period
    // and open price from it.
    screen->originChartContent_ = chartContent;
    return screen;
}

PXMMarketHorizonDetailVC::PXMMarketHorizonDetailVC(const std::string& symbolCode, const std::string& desc)
    : PXMBaseMarketDetailVC(symbolCode, desc) {}

void PXMMarketHorizonDetailVC::setupView() {
    PXMBaseMarketDetailVC::setupView();
    // The base class brings a table, but here the chart sits directly in the view, so the table is
    // hidden.
    if (tableView()) tableView()->setHidden(true);
    const auto origin = originChartContent();
    // Changing the symbol is allowed only if the portrait chart has no open price, or if there is
    // no portrait chart. An open price belongs to one symbol and would be wrong on another's
    // chart.
    headerView_ = PXMNewHorizonDetailHeaderVW::initWithCanChange(!origin || !origin->openPrice());
    headerView_->closeBlock = core::weakCallback(this, [](PXMMarketHorizonDetailVC& self) { self.close(); });
    headerView_->changeBlock = core::weakCallback(this, [](PXMMarketHorizonDetailVC& self) {
        // The picker is created after the header, so it is looked up when the button is tapped and
        // not when the block is set.
        if (self.changeView_) self.changeView_->show(self.symbolModel()->symbolCode.value_or(""));
    });
    view()->addSubview(headerView_);
    updateHeaderPrices();
    // Needs headerView_ in place, since the chart is laid out from the header's lower edge.
    p_setupChartContentView();
    p_setupChangeView();
}

void PXMMarketHorizonDetailVC::p_setupChartContentView() {
    PXMKLineTypeDTO::List frames = PXMKLineTypeDTO::defaultLineTypeArray();
    frames.insert(frames.begin(), PXMKLineTypeDTO::timeTypeModel());
    const auto& screen = ui::Screen::main();
    // In landscape the phone's top edge lies at the side, so the top safe area becomes the left
    // margin and the bottom one is taken off the right.
    const double left = PXMSystemProfile::safeAreaTopAdapter(kChartSideMargin);
    const double top = headerView_->frame().maxY();
    // The longer screen side serves as width whatever the current orientation. With a screen of
    // 844 by 390, adapters giving 64 and 34 and a header 60 high, the chart is 844 - 64 - 34 = 746
    // wide and 390 - 60 - 20 = 310 high.
    const ui::Rect frame(left, top, screen.longerSide() - left - PXMSystemProfile::safeAreaBottomAdapter(0),
                         screen.shorterSide() - headerView_->frame().size.height - kChartBottomGap);
    const auto chart = PXMChartContentVW::create(frame, std::move(frames), kLandscapeChartStyle);
    setChartContentView(chart);
    view()->addSubview(chart);
    const auto origin = originChartContent();
    if (origin && origin->timeView() && origin->timeView()->selectedTimeViewModel()) {
        // Done before itemClickedBlock is set, so taking over the period cannot start a load
        // through it. The one load is the updateKline call further down, which then already uses
        // this period.
        chart->timeView()->selectTimeFrame(*origin->timeView()->selectedTimeViewModel());
    }
    if (origin) chart->setOpenPrice(origin->openPrice());
    chart->eventBlock = core::weakCallback(this, [](PXMMarketHorizonDetailVC& self, PXMChartContentVW&, int64_t event) {
        if (event == PXMChartContentVW::kEventSettings) self.openIndicatorSettings();
    });
    chart->itemClickedBlock = core::weakCallback(
        this, [](PXMMarketHorizonDetailVC& self, PXMChartContentVW&, const std::shared_ptr<PXMKLineTypeDTO>& period) {
            if (period) self.updateKline(period->code, 0);
        });
    chart->lineChart()->RefreshBlock = core::weakCallback(this, [](PXMMarketHorizonDetailVC& self) {
        self.refreshMoreKlineData();
    });
    const auto& spinner = indicatorView();
    spinner->setHidden(true);
    chart->addSubview(spinner);
    ui::ConstraintMaker::makeConstraints(*spinner, [&](ui::ConstraintMaker& make) { make.center().equalTo(*chart); });
    const auto period = selectedTimeFrame();
    // Comes after the period has been taken over, so the first candles match what the portrait
    // chart showed.
    updateKline(period ? period->code : "", 0);
    getMTSymbolInfoOnCompletionBlock(nullptr);
}

void PXMMarketHorizonDetailVC::p_setupChangeView() {
    const auto& screen = ui::Screen::main();
    changeView_ = PXMMarketChangeVW::viewWithSymbolCode(
        symbolModel()->symbolCode.value_or(""), true, false, 0,
        core::weakCallback(this, [](PXMMarketHorizonDetailVC& self, const std::shared_ptr<PXMSymbolDTO>& symbol) {
            if (symbol) self.symbolChosen(*symbol);
        }));
    // Spans the whole landscape screen and is added last, so it lies above the header and the
    // chart when shown.
    changeView_->setFrame(ui::Rect(0, 0, screen.longerSide(), screen.shorterSide()));
    view()->addSubview(changeView_);
}

// This screen's resetSymbolCode does not ask for symbol info, so the request is made here. The
// pager follows last, and if it is gone only this screen changes.
void PXMMarketHorizonDetailVC::symbolChosen(const PXMSymbolDTO& symbol) {
    resetSymbolCode(symbol.symbolCode.value_or(""), symbol.desc.value_or(""), "");
    getMTSymbolInfoOnCompletionBlock(nullptr);
    if (const auto pager = weakPager.lock()) pager->reset(symbol);
}

void PXMMarketHorizonDetailVC::resetSymbolCode(const std::string& code, const std::string& desc,
                                               const std::string& lineTypeCode) {
    // Read before the base call replaces the model's code. With a different symbol the chart's
    // reference price and the header are refreshed at once; with the same one they stay.
    const bool other = symbolModel()->symbolCode != code;
    PXMBaseMarketDetailVC::resetSymbolCode(code, desc, lineTypeCode);
    if (other) onSymbolDetailChanged();
}

// Null until the chart and its period bar exist, so callers must allow for that. The opener also
// uses this on closing to bring its tab to the same period.
std::shared_ptr<PXMKLineTypeDTO> PXMMarketHorizonDetailVC::selectedTimeFrame() const {
    const auto& chart = chartContentView();
    if (!chart || !chart->timeView()) return nullptr;
    return chart->timeView()->selectedTimeViewModel();
}

void PXMMarketHorizonDetailVC::close() {
    // Must come before the dismissal: the opener holds this screen weakly and reads its symbol and
    // period inside the block.
    if (onCloseBlock) onCloseBlock();
    dismissViewController(false);
}

void PXMMarketHorizonDetailVC::openIndicatorSettings() {
    auto settings = std::make_shared<PXMMarketIndicatorPreferencesVC>();
    settings->saveBlock = core::weakCallback(this, [](PXMMarketHorizonDetailVC& self) {
        // The code comes from the loaded info and is left blank if that has not arrived; the name
        // comes from the symbol model, which is filled from the start.
        const auto* info = self.symbolInfo();
        PXMAnalytics::logEvent(kIndicatorEditEvent,
                               nlohmann::ordered_json{{"symbolId", info ? info->symbolCode.value_or("") : ""},
                                                      {"symbolName", self.symbolModel()->desc.value_or("")}});
    });
    auto navigation = std::make_shared<PXMNAVC>();
    navigation->setViewControllers({settings}, false);
    navigation->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    presentViewController(navigation, true);
}

void PXMMarketHorizonDetailVC::startPageLoading() { showPageLoadingView(*view()); }

void PXMMarketHorizonDetailVC::stopPageLoading() {
    // An answer can come in when no view is loaded, and then there is no loading view to remove.
    if (isViewLoaded()) dismissPageLoadView(*view());
}

void PXMMarketHorizonDetailVC::onSymbolDetailChanged() {
    const PXMSymbolDetailDTO* day = symbolDetailModel();
    if (const auto& chart = chartContentView()) {
        chart->setPreClosePrice(day ? day->c : std::nullopt);
        if (const auto& minute = chart->minuteChart()) minute->drawChart();
    }
    if (headerView_) {
        // The base class hands out a plain pointer to its own detail, so the header gets a copy it
        // can keep. Null tells it that there is no detail for the symbol.
        headerView_->updateSymbolDetail(day ? std::make_shared<PXMSymbolDetailDTO>(*day) : nullptr);
        updateHeaderPrices();
    }
}

void PXMMarketHorizonDetailVC::onSymbolInfoChanged() { updateHeaderPrices(); }

void PXMMarketHorizonDetailVC::onSymbolAskBidDidChanged() { updateHeaderPrices(); }

// Called from setup and from the data hooks, which may run before the header exists.
void PXMMarketHorizonDetailVC::updateHeaderPrices() {
    if (!headerView_) return;
    const auto* info = symbolInfo();
    // The loaded info's scale wins, then the one copied from the opener, then 0. With 2 in the
    // info and 5 in the model the header gets 2; without info it gets 5.
    headerView_->updateSymbolModel(symbolModel(), (info && info->priceScale ? info->priceScale : symbolModel()->priceScale).value_or(0));
}
