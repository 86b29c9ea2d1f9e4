#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketHorizonDetailVC.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailOperationVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailVipVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMSystemProfile.h"
#include "Util/CommonKit.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"
#include "core/WeakSelf.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"

namespace {

constexpr double kTabChartDesignHeight = 370;
constexpr double kTabDesignWidth = 375;
constexpr double kTabBottomInset = 116;
constexpr uint64_t kTabQuoteStyle = 2;

std::string tabParameter(const PXMMarketDetailVC::Params& params, const char* name) {
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

}  // namespace

std::shared_ptr<PXMMarketDetailVC> PXMMarketDetailVC::instanceWithParms(const Params& params) {
    const std::string code = tabParameter(params, "symbolCode");
    if (code.empty()) return nullptr;
    return std::make_shared<PXMMarketDetailVC>(code, tabParameter(params, "desc"), tabParameter(params, "isOnLive") == "1");
}

PXMMarketDetailVC::PXMMarketDetailVC(const std::string& symbolCode, const std::string& desc, bool isOnLive)
    : PXMBaseMarketDetailVC(symbolCode, desc), isOnLive_(isOnLive) {}

const std::shared_ptr<ui::Button>& PXMMarketDetailVC::fullScreenButton() {
    if (!fullScreenButton_) {
        fullScreenButton_ = std::make_shared<ui::Button>();
        fullScreenButton_->setImage(ui::Image::named("icon_quotation_fullscreen"), ui::ControlState::normal);
        handleButtonSingleTapEvent(*fullScreenButton_, ui::ControlEvents::touchUpInside,
                                   core::weakCallback(this, [](PXMMarketDetailVC& self, ui::Button&) {
                                       self.p_onHorizonAction();
                                   }));
        fullScreenButton_->setHidden(isOnLive_);
    }
    return fullScreenButton_;
}

void PXMMarketDetailVC::viewDidLoad() {
    PXMBaseMarketDetailVC::viewDidLoad();
    p_setupViews();
    getMTSymbolInfoOnCompletionBlock(nullptr);
    PXMMetaTraderACTManager::shardManager().addDelegate(
        std::dynamic_pointer_cast<PXMMetaTraderACTManagerProtocol>(shared_from_this()));
}

void PXMMarketDetailVC::p_setupViews() {
    p_setupChartContentView();
    ui::TableView& table = *tableView();
    table.setShowsVerticalScrollIndicator(false);
    auto inset = table.contentInset();
    inset.bottom = PXMSystemProfile::safeAreaBottomAdapter(kTabBottomInset);
    table.setContentInset(inset);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMarketDetailVC& self) {
                                  self.getMTSymbolInfoWithLoading(
                                      false, core::weakCallback(&self, [](PXMMarketDetailVC& tab) {
                                          stopPullDownRefresh(*tab.tableView());
                                      }));
                              }));
}

void PXMMarketDetailVC::p_setupChartContentView() {
    PXMKLineTypeDTO::List frames = PXMKLineTypeDTO::defaultLineTypeArray();
    frames.insert(frames.begin(), PXMKLineTypeDTO::timeTypeModel());
    const double width = view()->bounds().size.width > 0 ? view()->bounds().size.width : zt_shorterSide();
    const auto chart = PXMChartContentVW::create(
        ui::Rect(0, 0, width, zt_shorterSide() * kTabChartDesignHeight / kTabDesignWidth), std::move(frames), kTabQuoteStyle);
    setChartContentView(chart);
    chart->itemClickedBlock = core::weakCallback(
        this, [](PXMMarketDetailVC& self, PXMChartContentVW&, const std::shared_ptr<PXMKLineTypeDTO>& frame) {
            if (frame) self.updateKline(frame->code, 0);
        });
    chart->eventBlock = core::weakCallback(this, [](PXMMarketDetailVC& self, PXMChartContentVW&, int64_t event) {
        if (event == PXMChartContentVW::kEventDoubleTap) self.p_onHorizonAction();
    });
    chart->lineChart()->RefreshBlock = core::weakCallback(this, [](PXMMarketDetailVC& self) {
        self.refreshMoreKlineData();
    });

    const auto& spinner = indicatorView();
    chart->addSubview(spinner);
    ui::ConstraintMaker::makeConstraints(*spinner, [&](ui::ConstraintMaker& make) { make.center().equalTo(*chart); });
    const auto& frame = chart->timeView()->selectedTimeViewModel();
    updateKline(frame ? frame->code : "", 0);

    const auto& button = fullScreenButton();
    chart->addSubview(button);
    ui::ConstraintMaker::makeConstraints(*button, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*chart).offset(-10);
        make.top().equalTo(*chart).offset(65);
        make.size().equalTo(ui::Size{25, 25});
    });

    auto header = std::make_shared<ui::View>(chart->bounds());
    header->addSubview(chart);
    tableView()->setTableHeaderView(header);
    tableView()->setTableFooterView(std::make_shared<ui::View>());
}

void PXMMarketDetailVC::p_onHorizonAction() {
    const auto page = weakSuperVC.lock();
    if (!page || !chartContentView()) return;
    auto landscape = PXMMarketHorizonDetailVC::initWithSymbolModel(*symbolModel(), chartContentView());
    // Only a quote detail page is ever switched from the landscape screen.
    landscape->weakPager = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(CommonKit::currentViewController());
    landscape->onCloseBlock = core::weakCallback(this, [weakLandscape = std::weak_ptr<PXMMarketHorizonDetailVC>(landscape)](
                                                           PXMMarketDetailVC& self) {
        const auto shown = weakLandscape.lock();
        if (!shown) return;
        self.takeBackFromLandscape(*shown->symbolModel(), shown->selectedPeriodCode());
    });
    landscape->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    page->presentViewController(landscape, true);
}

void PXMMarketDetailVC::startPageLoading() {
    if (const auto page = weakSuperVC.lock()) showPageLoadingView(*page->view());
}

void PXMMarketDetailVC::stopPageLoading() {
    if (const auto page = weakSuperVC.lock(); page && page->isViewLoaded()) dismissPageLoadView(*page->view());
}

void PXMMarketDetailVC::onSymbolInfoChanged() {
    const auto page = weakSuperVC.lock();
    if (const auto* info = symbolInfo()) {
        if (chartContentView()) chartContentView()->setQuotationDecimalPlaces(info->priceScale);
        symbolModel()->priceScale = info->priceScale;
        symbolModel()->tickSize = info->tickSize;
        symbolModel()->tradeOpen = info->tradeOpen;
    }
    if (!page) return;
    if (page->operationView()) page->operationView()->updateSymbol(symbolModel());
    page->updateHeader();
    page->handleHeader();
    page->updatePosition();
}

void PXMMarketDetailVC::onSymbolDetailChanged() {
    if (const auto page = weakSuperVC.lock()) page->handleHeader();
    if (!chartContentView()) return;
    const auto* day = symbolDetailModel();
    chartContentView()->setPreClosePrice(day ? day->c : std::nullopt);
    if (const auto& minute = chartContentView()->minuteChart()) minute->drawChart();
}

void PXMMarketDetailVC::onSymbolAskBidDidChanged() {
    const auto page = weakSuperVC.lock();
    if (!page) return;
    page->handleHeader();
    if (page->operationView()) page->operationView()->updateSymbol(symbolModel());
    if (page->vipView()) {
        const auto& detail = symbolDetailNewModel();
        page->vipView()->updateSpread(symbolModel()->u_spread(), detail ? detail->priceDiff : std::nullopt);
    }
}

void PXMMarketDetailVC::resetSymbolCode(const std::string& code, const std::string& desc,
                                        const std::string& lineTypeCode) {
    const bool other = symbolModel()->symbolCode != code;
    PXMBaseMarketDetailVC::resetSymbolCode(code, desc, lineTypeCode);
    if (!other) return;
    if (const auto page = weakSuperVC.lock(); page && page->watchButton()) {
        page->watchButton()->setSelected(PXMMarketManager::sharedInstance().isWatchedWithSymbolCode(code));
    }
    getMTSymbolInfoOnCompletionBlock(nullptr);
}

void PXMMarketDetailVC::onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
    (void)positions;
    getMTSymbolInfoWithLoading(false, nullptr);
}
