/*
 * Loads the data behind a screen for one symbol and keeps it current. Each request's answer comes
 * back through a callback that notes its timing and passes it on to be checked, stored and
 * announced through the subclass hooks. Price, detail and holdings answers are matched by symbol
 * code, chart answers by a generation number, so late ones do not overwrite newer data.
 * viewDidLoad subscribes to events and asks for the price; the detail and the first chart page
 * wait for a caller. resetSymbolCode forgets what was held before it asks for the new symbol, and
 * live quotes then update price, chart and day range.
 */
#include "Business/Quotation/VC/detail/PXMBaseMarketDetailVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/Model/PXMSymbolHoldingAndPendingDTO.h"
#include "Business/Quotation/Model/PXMTimeDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Extension/NSString+Decimal.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"
#include "StockChart/DTO/KLineDataDTO.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/QuotePrices.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "net/HttpTask.h"
#include "net/Reachability.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/window/Application.h"

namespace {

// These paths only label the timing records. The requests are made by PXMMarketNetwork, which is
// not given them, so changing one here does not change where a request goes.
constexpr const char* kBasePricePath = "/market/symbol/price";
constexpr const char* kBaseDetailPath = "/market/symbol/newDetail";
constexpr const char* kBaseHoldingPath = "/trade/query/holdingAndPending";
constexpr const char* kBaseMinutePath = "market/timeSharingDiagram";
constexpr const char* kBaseKLinePath = "/market/kLine";

// A reading of a monotonic clock, not a date: it has meaning only against another reading of the
// same clock, as when an answer is timed against its sending.
int64_t baseNowMs() { return core::RunLoop::main().clock().monotonicMs(); }

}  // namespace

// symbolModel_ is created here and resetSymbolCode replaces it rather than emptying it, so the
// methods below use it without a null check.
PXMBaseMarketDetailVC::PXMBaseMarketDetailVC(const std::string& symbolCode, const std::string& desc)
    : symbolModel_(std::make_shared<PXMSymbolDTO>()) {
    symbolModel_->symbolCode = symbolCode;
    symbolModel_->desc = desc;
}

// Only the two chart requests are kept as tasks and can be cancelled. Detail and holdings requests
// may still be answered after this; their callbacks hold a weak reference and find no screen to
// write to.
PXMBaseMarketDetailVC::~PXMBaseMarketDetailVC() {
    if (chartContentView_) chartContentView_->clear();
    if (kLineTask_) kLineTask_->cancel();
    if (todaykLineTask_) todaykLineTask_->cancel();
    PXMMarketSocket::sharedInstance().removeDelegate(this);
}

// The pointer is borrowed from symbolDetailNewModel_. A new detail, a cached one or a change of
// symbol replaces that object, so fetch the pointer again rather than keeping it across a load.
const PXMSymbolDetailDTO* PXMBaseMarketDetailVC::symbolDetailModel() const {
    if (!symbolDetailNewModel_ || !symbolDetailNewModel_->symbolTradeDetailsDTO) return nullptr;
    return &*symbolDetailNewModel_->symbolTradeDetailsDTO;
}

const PXMMetaTraderSymbolInfoDTO* PXMBaseMarketDetailVC::symbolInfo() const {
    if (!symbolDetailNewModel_ || !symbolDetailNewModel_->symbolTradeInfoDTO) return nullptr;
    return &*symbolDetailNewModel_->symbolTradeInfoDTO;
}

// Created on first use, with the theme's colour of that moment. updateKline calls this too, so a
// chart request works even if no subclass has placed the spinner yet.
const std::shared_ptr<ui::ActivityIndicator>& PXMBaseMarketDetailVC::indicatorView() {
    if (!indicatorView_) {
        indicatorView_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::gray);
        indicatorView_->setColor(PXMThemeManager::sharedManager().mainColor);
    }
    return indicatorView_;
}

// Needs an object already owned by a shared_ptr, because shared_from_this is used to register for
// quotes. It therefore cannot run from a constructor.
void PXMBaseMarketDetailVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    apiTimingRecords_.clear();
    auto& center = core::NotificationCenter::defaultCenter();
    observers_.push_back(center.addObserver(
        kTimingClearNotification, nullptr,
        core::weakCallback(this, [](PXMBaseMarketDetailVC& self, const auto&) { self.p_clearAPITimingRecords(); })));
    PXMMarketSocket::sharedInstance().addDelegate(
        std::dynamic_pointer_cast<PXMBaseMarketDetailVC>(shared_from_this()));
    // The views are built before the price is asked for, so the hooks its answer fires find them
    // in place.
    setupView();
    getMTLatestPriceOnCompletionBlock(nullptr);
    observers_.push_back(center.addObserver(
        ui::Application::kDidBecomeActiveNotification, nullptr,
        core::weakCallback(this, [](PXMBaseMarketDetailVC& self, const auto&) { self.reloadNewestPageLater(); })));
    reachabilityObserver_ = net::Reachability::shared().addObserver(core::weakCallback(
        this, [](PXMBaseMarketDetailVC& self, net::Reachability::Status) { self.reloadNewestPageLater(); }));
}

void PXMBaseMarketDetailVC::viewDidAppear(bool animated) {
    PXMCommonPagerChildViewController::viewDidAppear(animated);
    if (!reAppearBlock) return;
    // The block is taken out and the field cleared before the call. A block that sets
    // reAppearBlock again thus registers for the following appearance instead of having its new
    // value wiped.
    const Block block = std::move(reAppearBlock);
    reAppearBlock = nullptr;
    block();
}

// The frame is read when the delay ends, not when it starts, so a frame chosen within those 500 ms
// is the one loaded. Two events close together give two reloads, and the second candle or minute
// request cancels the first of its kind.
void PXMBaseMarketDetailVC::reloadNewestPageLater() {
    // The screen stays alive until the reload has run.
    const auto self = std::dynamic_pointer_cast<PXMBaseMarketDetailVC>(shared_from_this());
    core::dispatchAfter(kReloadAfterActiveMs, [self] { self->updateKline(self->selectedFrameCode(), 0); });
}

void PXMBaseMarketDetailVC::getMTLatestPriceOnCompletionBlock(Block completion) {
    const int64_t sent = baseNowMs();
    PXMMarketNetwork::getSymbolsPriceWithSymbolsString(
        symbolModel_->symbolCode, PXMResponseResult::modelClass<PXMSymbolDTO>(),
        core::weakCallback(this, [sent, completion](PXMBaseMarketDetailVC& self, const PXMResponseResult& result) {
            self.latestPriceArrived(result, sent, completion);
        }));
}

void PXMBaseMarketDetailVC::latestPriceArrived(const PXMResponseResult& result, int64_t sentMs,
                                               const Block& completion) {
    apiTimingRecords_.push_back(PXMAPITimingRecord::finished("获取最新价格", kBasePricePath, sentMs));
    if (result.isSuccess()) {
        for (const auto& price : result.records<PXMSymbolDTO>()) {
            // Records are matched against the symbol shown now, not the one asked for. An answer
            // for a symbol left in the meantime matches nothing and leaves the model's prices
            // alone.
            if (price->symbolCode != symbolModel_->symbolCode) continue;
            symbolModel_->syncAsk(price->ask, price->bid, price->tradeOpen);
            symbolModel_->desc = price->desc;
            break;
        }
        onSymbolAskBidDidChanged();
    } else if (isViewLoaded()) {
        // While the symbol's detail is on its way the refusal waits for it:
        // a page that then says the symbol is refused says it once.
        priceRefusal_ = result.responseMessage().value_or("");
        // With no detail load running nothing else would release the message, so it is told at
        // once. Otherwise symbolInfoArrived tells it when the last load ends.
        if (symbolInfoInFlight_ == 0) tellPriceRefusal();
    }
    if (completion) completion();
}

// The message is taken out before the screen is asked whether it reports the failure itself. It is
// thus told at most once, and when the screen does report it the message is dropped, not kept for
// later. The explicit reset is needed because moving the string out leaves the optional engaged.
void PXMBaseMarketDetailVC::tellPriceRefusal() {
    if (!priceRefusal_) return;
    const std::string message = std::move(*priceRefusal_);
    priceRefusal_.reset();
    if (isViewLoaded() && !showsLoadFailure()) showHUDMessage(*view(), message);
}

void PXMBaseMarketDetailVC::getMTSymbolInfoOnCompletionBlock(Block completion) {
    getMTSymbolInfoWithLoading(false, std::move(completion));
}

// Fills the screen from the cache while the real answers are on their way. Without a cached detail
// nothing changes, and cached holdings are not read either, since their lists are shown through
// the detail object.
void PXMBaseMarketDetailVC::applyCachedSymbolInfo() {
    const std::string code = symbolModel_->symbolCode.value_or("");
    auto& cache = PXMCacheManager::sharedManager();
    auto detail = cache.symbolDetailForCode<PXMSymbolDetailNewDTO>(code);
    if (!detail) return;
    symbolDetailNewModel_ = std::make_shared<PXMSymbolDetailNewDTO>(std::move(*detail));
    // The code is stamped on by hand because later steps compare it with the shown symbol: pricing
    // of pending orders, carrying lists over to a new detail, and the day range of live quotes.
    symbolDetailNewModel_->symbolCode = code;
    // Cached holdings belong to one user: only read while one is signed in.
    if (PXMUserManager::sharedManager().isLogin()) {
        if (auto holdings = cache.holdingAndPendingForCode<PXMSymbolHoldingAndPendingDTO>(code)) {
            holdingAndPendingModel_ = std::make_shared<PXMSymbolHoldingAndPendingDTO>(std::move(*holdings));
            symbolDetailNewModel_->u_tradingHoldPositionList = holdingAndPendingModel_->holding;
            symbolDetailNewModel_->u_tradingPendingList = holdingAndPendingModel_->pending;
            priceUnknownPendingOrders();
        }
    }
    onSymbolInfoChanged();
    onSymbolDetailChanged();
}

// Shows cached data first, then asks for the detail and, for a signed-in user, the holdings side
// by side. symbolInfoArrived runs once, when both have been answered, whether they succeeded or
// failed.
void PXMBaseMarketDetailVC::getMTSymbolInfoWithLoading(bool loading, Block completion) {
    const std::string code = symbolModel_->symbolCode.value_or("");
    if (code.empty()) {
        // Without a code nothing is sent, so no answer would ever end the loading state or run the
        // completion; both are done here.
        if (completion) completion();
        if (loading) stopPageLoading();
        return;
    }
    // Counts loads, not symbols, and resetSymbolCode leaves it alone because each load takes
    // itself off on arrival. Example: a load for A runs, the screen moves to B and loads again,
    // giving 2. A's end makes it 1 and a refused price still waits; B's end makes it 0 and the
    // message is told.
    ++symbolInfoInFlight_;
    // Asked before the cache is applied, so that the loading state covers only a symbol with no
    // cached detail to show.
    const bool hadCache = PXMCacheManager::sharedManager().symbolDetailForCode<PXMSymbolDetailNewDTO>(code).has_value();
    applyCachedSymbolInfo();
    if (loading && !hadCache) startPageLoading();

    auto group = std::make_shared<PXMDispatchGroup>();
    // Each enter comes before its request is sent, so the group cannot count as finished while an
    // answer is outstanding.
    group->enter();
    const int64_t detailSent = baseNowMs();
    PXMMarketNetwork::getMarketSymbolNewDetailWithModelClass(
        PXMResponseResult::modelClass<PXMSymbolDetailNewDTO>(), code,
        [weak = core::weakSelf(this), group, code, detailSent](const PXMResponseResult& result) {
            if (const auto self = weak.lock()) {
                self->apiTimingRecords_.push_back(PXMAPITimingRecord::finished("获取品种详情", kBaseDetailPath, detailSent));
                self->detailArrived(result, code);
            }
            // Outside the check on the screen: every enter needs its leave, even when the screen
            // has gone.
            group->leave();
        });
    if (PXMUserManager::sharedManager().isLogin()) {
        group->enter();
        const int64_t holdingSent = baseNowMs();
        PXMMarketNetwork::getHoldingAndPendingListWithModelClass(
            PXMResponseResult::modelClass<PXMSymbolHoldingAndPendingDTO>(), code,
            [weak = core::weakSelf(this), group, code, holdingSent](const PXMResponseResult& result) {
                if (const auto self = weak.lock()) {
                    self->apiTimingRecords_.push_back(
                        PXMAPITimingRecord::finished("获取持仓挂单", kBaseHoldingPath, holdingSent));
                    // A failed or empty holdings answer leaves holdingAndPendingModel_ as it was,
                    // so symbolInfoArrived puts the last known lists back rather than empty ones.
                    const auto record = result.isSuccess() ? result.record<PXMSymbolHoldingAndPendingDTO>() : nullptr;
                    if (record && self->symbolModel_->symbolCode == code) {
                        self->holdingAndPendingModel_ = std::make_shared<PXMSymbolHoldingAndPendingDTO>(*record);
                        PXMCacheManager::sharedManager().setHoldingAndPending(self->holdingAndPendingModel_.get(),
                                                                              code);
                    }
                }
                group->leave();
            });
    }
    group->notify([weak = core::weakSelf(this), code, loading, completion] {
        if (const auto self = weak.lock()) self->symbolInfoArrived(code, loading, completion);
    });
}

// Does nothing until the page has a market price and a detail of the shown symbol, so it can be
// called at any point of a load. Orders that already have a current price are left untouched.
bool PXMBaseMarketDetailVC::priceUnknownPendingOrders() {
    if (!symbolDetailNewModel_ || symbolDetailNewModel_->symbolCode != symbolModel_->symbolCode) return false;
    const std::string ask = symbolModel_->ask.value_or("");
    const std::string bid = symbolModel_->bid.value_or("");
    // The page's price may come from an answer, not the feed: only a market's own.
    if (!QuotePrices(ask, bid).isMarketQuote()) return false;
    bool priced = false;
    for (auto& order : symbolDetailNewModel_->u_tradingPendingList) {
        if (!order.currentPrice.empty() || order.symbol != symbolModel_->symbolCode) continue;
        order.syncAsk(ask, bid);
        // Checked after syncAsk, so an order counts only if it really received a price.
        priced = priced || !order.currentPrice.empty();
    }
    return priced;
}

// Stores the detail and its outcome but fires no hook: symbolInfoArrived does that once the
// holdings are in too. A success without a record changes nothing.
void PXMBaseMarketDetailVC::detailArrived(const PXMResponseResult& result, const std::string& code) {
    // An answer for a symbol no longer shown must not land on the new one.
    if (symbolModel_->symbolCode != code) return;
    if (!result.isSuccess()) {
        // No answer at all says nothing of the symbol; a refusal does.
        detailUnanswered_ = result.responseCode() == PXMResponseResult::kCodeLocalFailure;
        if (!detailUnanswered_) detailRefusal_ = result.responseMessage().value_or("");
        return;
    }
    const auto record = result.record<PXMSymbolDetailNewDTO>();
    if (!record) return;
    detailRefusal_.reset();
    detailUnanswered_ = false;
    // Keeps the previous detail alive past the next line, which replaces the member, so that its
    // lists can still be copied.
    const auto held = symbolDetailNewModel_;
    symbolDetailNewModel_ = std::make_shared<PXMSymbolDetailNewDTO>(*record);
    symbolDetailNewModel_->symbolCode = code;
    // The detail carries no positions or orders: the ones shown stay until
    // the holdings asked with it have come, so no list empties meanwhile.
    if (held && held->symbolCode == code) {
        symbolDetailNewModel_->u_tradingHoldPositionList = held->u_tradingHoldPositionList;
        symbolDetailNewModel_->u_tradingPendingList = held->u_tradingPendingList;
    }
    PXMCacheManager::sharedManager().setSymbolDetail(symbolDetailNewModel_.get(), code);
}

void PXMBaseMarketDetailVC::symbolInfoArrived(const std::string& code, bool loading, const Block& completion) {
    (void)loading;
    // If the symbol changed during the load, the lists are not touched. The count, hooks and
    // completion below still run, since they belong to the load and not to the symbol.
    if (symbolDetailNewModel_ && symbolModel_->symbolCode == code) {
        symbolDetailNewModel_->u_tradingHoldPositionList =
            holdingAndPendingModel_ ? holdingAndPendingModel_->holding : std::vector<PXMMetaTraderPositionDTO>{};
        symbolDetailNewModel_->u_tradingPendingList =
            holdingAndPendingModel_ ? holdingAndPendingModel_->pending : std::vector<PXMMetaTraderPendingDTO>{};
        priceUnknownPendingOrders();
    }
    --symbolInfoInFlight_;
    // Runs for quiet loads as well, so startPageLoading and stopPageLoading calls do not come in
    // pairs; a subclass must accept a stop without a start.
    stopPageLoading();
    onSymbolInfoChanged();
    onSymbolDetailChanged();
    // Comes after the hooks, so a subclass that updates its failure display in them has done so
    // before showsLoadFailure is asked.
    if (symbolInfoInFlight_ == 0) tellPriceRefusal();
    if (completion) completion();
}

std::string PXMBaseMarketDetailVC::selectedFrameCode() const {
    if (!chartContentView_ || !chartContentView_->timeView()) return "";
    const auto& frame = chartContentView_->timeView()->selectedTimeViewModel();
    return frame ? frame->code : "";
}

// Goes by the frame's flag, since its code would not tell the tick line from M1.
bool PXMBaseMarketDetailVC::selectedFrameIsTick() const {
    if (!chartContentView_ || !chartContentView_->timeView()) return false;
    const auto& frame = chartContentView_->timeView()->selectedTimeViewModel();
    return frame && frame->isTLine;
}

// Sends one chart request for the selected frame: the minute chart for the tick line, where type
// and cursor play no part, or else a page of candles. The tick decision comes from the chart's
// selection, not from type, so select the frame before calling.
void PXMBaseMarketDetailVC::updateKline(const std::string& type, double timeCursor) {
    if (kLineTask_) kLineTask_->cancel();
    kLineTask_.reset();
    // Raised for the tick line too, so a candle answer still on its way after a switch to the tick
    // line is ignored.
    const uint64_t generation = ++kLineGeneration_;
    indicatorView()->startAnimating();
    const std::string code = symbolModel_->symbolCode.value_or("");
    const int64_t sent = baseNowMs();
    if (selectedFrameIsTick()) {
        if (todaykLineTask_) todaykLineTask_->cancel();
        todaykLineTask_.reset();
        const uint64_t minuteGeneration = ++minuteGeneration_;
        const uint64_t style = chartContentView_->style();
        // With any other style no request is sent, so no answer would stop the spinner started
        // above. An older minute request has already been cancelled by then.
        if (style != 2 && style != 3) {
            indicatorView()->stopAnimating();
            return;
        }
        todaykLineTask_ = PXMMarketNetwork::getTimeSharingDiagramWithSymbolCode(
            code, PXMResponseResult::modelClass<PXMTimeDTO>(),
            [weak = core::weakSelf(this), minuteGeneration, code, sent](const PXMResponseResult& result) {
                const auto self = weak.lock();
                if (!self) return;
                self->apiTimingRecords_.push_back(PXMAPITimingRecord::finished("获取分时图", kBaseMinutePath, sent));
                self->minuteArrived(result, minuteGeneration, code);
            });
        return;
    }
    kLineTask_ = PXMMarketNetwork::getKLineWithSymbolCode(
        code, type, static_cast<int64_t>(timeCursor), PXMResponseResult::modelClass<KLineDataDTO>(),
        [weak = core::weakSelf(this), generation, code, type, timeCursor, sent](const PXMResponseResult& result) {
            const auto self = weak.lock();
            if (!self) return;
            self->apiTimingRecords_.push_back(
                PXMAPITimingRecord::finished("获取K线(" + type + ")", kBaseKLinePath, sent));
            self->kLineArrived(result, generation, code, type, timeCursor);
        });
}

void PXMBaseMarketDetailVC::minuteArrived(const PXMResponseResult& result, uint64_t generation,
                                          const std::string& code) {
    // This check also covers the symbol: clearCharts raises the number on every change of symbol,
    // so an answer that passes belongs to the shown one.
    if (generation != minuteGeneration_) return;
    todaykLineTask_.reset();
    indicatorView()->stopAnimating();
    if (!chartContentView_) return;
    const auto day = result.isSuccess() ? result.record<PXMTimeDTO>() : nullptr;
    if (!day) {
        showMinuteRetry(result);
        return;
    }
    dismissPageLoadView(*chartContentView_->minuteChart());
    chartContentView_->updateMftMinuteLineInChartViewUsingData(day->selectKlineCacheSubList, day->minute1Count);
    // Set only after the ticks are in the chart. From here chartHoldsShownHistory lets live quotes
    // into the tick line.
    ticksSymbol_ = code;
}

void PXMBaseMarketDetailVC::showMinuteRetry(const PXMResponseResult& result) {
    const auto& minute = chartContentView_->minuteChart();
    // The shown symbol's ticks stay when only a reload failed; a chart that
    // holds none of them offers to try again.
    if (ticksSymbol_ == symbolModel_->symbolCode && !minute->objTimeAry().empty()) return;
    // A refusal (a symbol the broker does not know) is not the network's fault.
    showPageLoad(*minute, PXMPageLoadConfig::answerFailedConfig(
                              result, core::weakCallback(this, [](PXMBaseMarketDetailVC& self) {
                                  self.reloadShownPage(self.selectedFrameCode());
                              })));
}

void PXMBaseMarketDetailVC::kLineArrived(const PXMResponseResult& result, uint64_t generation,
                                         const std::string& code, const std::string& type, double cursor) {
    // A stale answer must leave before the lines below, or it would drop the newer request's task
    // and stop its spinner.
    if (generation != kLineGeneration_) return;
    kLineTask_.reset();
    indicatorView()->stopAnimating();
    if (!chartContentView_) return;
    KLineChart& chart = *chartContentView_->lineChart();
    // Done before the result is looked at, so a failed pull for older bars ends the chart's
    // loading state as well.
    chart.endLoadingState();
    if (!result.isSuccess()) {
        // A dropped connection is not an empty history: keep the bars shown.
        showKLineRetry(result, type);
        return;
    }
    dismissPageLoadView(chart);
    PXMChartContentVW::Candles bars;
    for (const auto& record : result.records<KLineDataDTO>()) bars.push_back(std::make_shared<KLineDataDTO>(*record));
    const std::size_t pageCount = bars.size();
    // Bars run from oldest to newest, so an older page goes in front and the held bars follow it.
    // They are joined as they are, which relies on the page ending before the cursor.
    if (cursor > 0) {
        for (const auto& bar : chart.kLineArray()) {
            if (auto candle = std::dynamic_pointer_cast<KLineDataDTO>(bar)) bars.push_back(std::move(candle));
        }
    } else {
        // Only a newest page replaces the history, so only it records whose bars they are. An
        // older page extends them and leaves both names alone.
        barsSymbol_ = code;
        barsFrame_ = type;
    }
    // Counted now because the next line moves the bars away.
    const std::size_t total = bars.size();
    chartContentView_->updateMftKLineInChartViewUsingData(std::move(bars), true);
    if (cursor > 0) {
        // The position is the share of bars that are new, which is where the formerly first bar
        // now sits. Example: 200 older bars before 300 held ones give 200 / 500 = 0.4. The test
        // for 0 avoids dividing zero by zero when there are no bars at all.
        chart.scrollChartToPrecentPosition(total == 0 ? 0 : static_cast<double>(pageCount) / static_cast<double>(total),
                                           false);
    } else if (static_cast<int64_t>(pageCount) > chart.kMaxCountVisibale) {
        chart.scrollChartToRightAnimated(false);
    } else {
        chart.scrollChartToPrecentPosition(0, false);
    }
}

void PXMBaseMarketDetailVC::showKLineRetry(const PXMResponseResult& result, const std::string& type) {
    KLineChart& chart = *chartContentView_->lineChart();
    // The shown symbol's bars of this frame stay (pulling again retries an
    // older page); bars of another symbol or frame go, and the empty chart
    // offers to try the page again.
    const bool ownBars = barsSymbol_ == symbolModel_->symbolCode && barsFrame_ == type;
    if (ownBars && !chart.kLineArray().empty()) return;
    if (!chart.kLineArray().empty()) {
        chartContentView_->clear();
        // With the names gone, chartHoldsShownHistory is false and live quotes stay out of the
        // emptied candle chart until a page arrives.
        barsSymbol_.clear();
        barsFrame_.clear();
    }
    showPageLoad(chart, PXMPageLoadConfig::answerFailedConfig(
                            result, core::weakCallback(this, [type](PXMBaseMarketDetailVC& self) {
                                self.reloadShownPage(type);
                            })));
}

// What failed with the chart most likely failed with it: the price, the
// symbol's detail and holdings are asked again with the chart's frame.
void PXMBaseMarketDetailVC::reloadShownPage(const std::string& type) {
    getMTLatestPriceOnCompletionBlock(nullptr);
    getMTSymbolInfoWithLoading(true, nullptr);
    updateKline(type, 0);
}

void PXMBaseMarketDetailVC::clearCharts() {
    if (kLineTask_) kLineTask_->cancel();
    kLineTask_.reset();
    if (todaykLineTask_) todaykLineTask_->cancel();
    todaykLineTask_.reset();
    // Answers still on their way belong to the previous symbol.
    ++kLineGeneration_;
    ++minuteGeneration_;
    barsSymbol_.clear();
    barsFrame_.clear();
    ticksSymbol_.clear();
    // The steps above apply without a chart too, so a screen whose chart is set later does not
    // start with another symbol's names.
    if (!chartContentView_) return;
    chartContentView_->clear();
    chartContentView_->updateMftMinuteLineInChartViewUsingData({}, 0);
    // A retry offered for the previous symbol must not stay over the new symbol's charts.
    dismissPageLoadView(*chartContentView_->lineChart());
    dismissPageLoadView(*chartContentView_->minuteChart());
}

// Turns false as soon as the selection changes and true again when the matching page has landed.
// Example: after a switch from frame A to frame B, barsFrame_ is still A until B's page arrives,
// so no bid is merged into A's bars meanwhile.
bool PXMBaseMarketDetailVC::chartHoldsShownHistory() const {
    const auto& code = symbolModel_->symbolCode;
    if (!code) return false;
    if (selectedFrameIsTick()) return ticksSymbol_ == *code;
    return barsSymbol_ == *code && barsFrame_ == selectedFrameCode();
}

void PXMBaseMarketDetailVC::refreshMoreKlineData() {
    if (!chartContentView_) return;
    const auto& bars = chartContentView_->lineChart()->kLineArray();
    if (bars.empty()) return;
    const auto oldest = std::dynamic_pointer_cast<KLineDataDTO>(bars.front());
    if (!oldest) return;
    // The front bar is the oldest, as older pages are put in front, so its time is the cursor for
    // the page before it.
    updateKline(selectedFrameCode(), oldest->time);
}

// Goes through the virtual overload, so a subclass that overrides that one handles this call too.
void PXMBaseMarketDetailVC::resetSymbolCode(const std::string& code) { resetSymbolCode(code, "", ""); }

void PXMBaseMarketDetailVC::resetSymbolCode(const std::string& code, const std::string& desc,
                                            const std::string& lineTypeCode) {
    // The same code returns at once, so a different desc or lineTypeCode passed with it has no
    // effect.
    if (symbolModel_->symbolCode == code) return;
    // A new object instead of an edited one: whoever still holds the old model keeps the old
    // symbol's consistent values. The code must be set before the requests below, which read it
    // from here.
    symbolModel_ = std::make_shared<PXMSymbolDTO>();
    symbolModel_->symbolCode = code;
    symbolModel_->desc = desc;
    // The previous symbol's figures and holdings must never be shown, or
    // compared, against the new symbol's prices.
    symbolDetailNewModel_.reset();
    holdingAndPendingModel_.reset();
    detailRefusal_.reset();
    detailUnanswered_ = false;
    priceRefusal_.reset();
    // Nor is a bid of the new symbol merged into the previous one's history.
    clearCharts();
    getMTLatestPriceOnCompletionBlock(nullptr);
    // The frame is chosen before updateKline, which reads the selection. No detail is asked for
    // here; the caller has to load it.
    if (chartContentView_ && chartContentView_->timeView()) {
        if (!lineTypeCode.empty()) {
            chartContentView_->timeView()->changeMftKLineViewsTimeModeOfTheCode(lineTypeCode);
        } else {
            chartContentView_->timeView()->updateMftKLineViewTimeModeOfLocationIndex(0);
        }
    }
    updateKline(selectedFrameCode(), 0);
}

// The model is updated first, since the hook, the chart and the day range all work from its new
// price.
void PXMBaseMarketDetailVC::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (quote.s != symbolModel_->symbolCode) return;
    // A frame with a broken price changes nothing rather than showing it.
    if (!isPlainDecimalText(quote.a) || !isPlainDecimalText(quote.b)) return;
    symbolModel_->syncAsk(quote.a, quote.b);
    onSymbolAskBidDidChanged();
    // The chart and the day range take the bid as the page shows it, at the symbol's digits.
    const std::string bid = symbolModel_->bid.value_or(quote.b);
    if (chartContentView_ && chartHoldsShownHistory()) {
        chartContentView_->onReceivedLatestQuotation(bid, quote.t,
                                                     symbolModel_->bidRiseType == PXMMarketUtil::kRiseUp ? 1 : 0);
    }
    // Called before the day range is widened, so a subclass still sees the old range here;
    // onSymbolDetailChanged follows if the range moves.
    onReceivedLatestQuotation(quote);
    // The day range belongs to the detail of the shown symbol only.
    if (!symbolDetailNewModel_ || symbolDetailNewModel_->symbolCode != symbolModel_->symbolCode) return;
    auto& day = symbolDetailNewModel_->symbolTradeDetailsDTO;
    if (!day) return;
    // Example: with a low of 1.1000 and a high of 1.1050, a bid of 1.0990 becomes the new low and
    // a bid of 1.1060 the new high. A bid equal to either bound changes nothing and fires no hook.
    if (PXMMarketUtil::compare(bid, day->l) < 0) {
        day->l = bid;
        onSymbolDetailChanged();
    }
    if (PXMMarketUtil::compare(bid, day->h) > 0) {
        day->h = bid;
        onSymbolDetailChanged();
    }
}

// A new symbol is reset first, which selects the frame at index 0 and requests it. If the
// landscape frame differs, a second request follows, and it replaces the first where both are of
// the same kind.
void PXMBaseMarketDetailVC::takeBackFromLandscape(const PXMSymbolDTO& symbol,
                                                  const std::shared_ptr<PXMKLineTypeDTO>& frame) {
    const std::string code = symbol.symbolCode.value_or("");
    if (code != symbolModel()->symbolCode.value_or("")) resetSymbolCode(code, symbol.desc.value_or(""), "");
    const auto& chart = chartContentView();
    if (!chart || !chart->timeView() || !frame) return;
    // The tick line and M1 share a code: the frame, not its code, says which.
    const auto before = chart->timeView()->selectedTimeViewModel();
    chart->timeView()->selectTimeFrame(*frame);
    if (chart->timeView()->selectedTimeViewModel() == before) return;
    updateKline(selectedFrameCode(), 0);
}
