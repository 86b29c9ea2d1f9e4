#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Quotation/VC/detail/PXMAPITimingRecord.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMBottomSTVW;
class PXMBottomSheetSwitchModel;
class PXMChartContentVW;
class PXMKLineTypeDTO;
class PXMResponseResult;
struct PXMMetaTraderSymbolInfoDTO;
struct PXMSymbolDTO;
struct PXMSymbolDetailDTO;
struct PXMSymbolDetailNewDTO;
struct PXMSymbolHoldingAndPendingDTO;
namespace net {
class HttpTask;
}
namespace ui {
class ActivityIndicator;
}

// The base of every screen that shows one symbol with its chart. It owns the
// shown symbol and what is known about it, and does the loading these screens
// share: the latest price, the symbol detail joined with the signed-in user's
// positions and pending orders on it (cached copies first), the chart page by
// page towards older bars, the minute chart, and live quotes of the symbol
// (price, chart, day range). It draws nothing: a subclass builds its views and
// its chart block, and hears of new data through the empty hooks below.
//
// Every live quote of another symbol costs one comparison. At most one
// candle request and one minute-chart request are in flight: a newer one
// cancels the older, whose answer then changes nothing but the timing list.
// Main thread only.
class PXMBaseMarketDetailVC : public PXMCommonPagerChildViewController, public PXMQuotationWebSocketDelegate {
public:
    using Block = std::function<void()>;

    PXMBaseMarketDetailVC(const std::string& symbolCode, const std::string& desc);
    ~PXMBaseMarketDetailVC() override;

    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }
    const std::shared_ptr<PXMSymbolDetailNewDTO>& symbolDetailNewModel() const { return symbolDetailNewModel_; }
    // The day figures and the trade parameters of the detail; none without one.
    const PXMSymbolDetailDTO* symbolDetailModel() const;
    const PXMMetaTraderSymbolInfoDTO* symbolInfo() const;
    const std::shared_ptr<PXMSymbolHoldingAndPendingDTO>& holdingAndPendingModel() const {
        return holdingAndPendingModel_;
    }
    const std::shared_ptr<PXMChartContentVW>& chartContentView() const { return chartContentView_; }
    void setChartContentView(std::shared_ptr<PXMChartContentVW> chart) { chartContentView_ = std::move(chart); }
    // The spinner of chart requests; the subclass places it over the chart.
    const std::shared_ptr<ui::ActivityIndicator>& indicatorView();
    // The broker's words when it refused the shown symbol's detail (a symbol
    // it does not know); none while no such answer came for it.
    const std::optional<std::string>& detailRefusal() const { return detailRefusal_; }
    // Whether the shown symbol's last detail request got no answer at all
    // (the network, or the broker unreachable).
    bool detailUnanswered() const { return detailUnanswered_; }
    const std::vector<PXMAPITimingRecord>& apiTimingRecords() const { return apiTimingRecords_; }
    // Run once at the next appearance, then forgotten.
    Block reAppearBlock;

    void getMTLatestPriceOnCompletionBlock(Block completion);
    void getMTSymbolInfoOnCompletionBlock(Block completion);
    void getMTSymbolInfoWithLoading(bool loading, Block completion);
    // The page of bars before cursor (milliseconds; 0: the newest page).
    void updateKline(const std::string& type, double timeCursor);
    // A Retry: everything the screen shows from the broker, with the chart
    // of that frame, the loading state over a screen that holds no detail.
    virtual void reloadShownPage(const std::string& type);
    void refreshMoreKlineData();
    virtual void resetSymbolCode(const std::string& code, const std::string& desc, const std::string& lineTypeCode);
    void resetSymbolCode(const std::string& code);
    // After the landscape chart: this screen's chart moves to the symbol and
    // the time frame the landscape screen ended on.
    void takeBackFromLandscape(const PXMSymbolDTO& symbol, const std::shared_ptr<PXMKLineTypeDTO>& frame);

    // The "more" menu (PXMBaseMarketDetailVC+More.cpp): the symbol's news
    // analysis and fluctuation subscriptions of the signed-in user, its
    // summary and the request timings, in a bottom sheet.
    static constexpr const char* kNewsAnalysisType = "NEWS_ANALYSIS";
    static constexpr const char* kMarketFluctuationType = "MARKET_FLUCTUATION";
    static constexpr const char* kFluctuationSubscribeNotification =
        "kMarketFluctuationSubscribeStatedChangedNotification";
    // As last read from the server; off until then.
    bool analyzeOn() const { return analyzeOn_; }
    bool fluctuationOn() const { return fluctuationOn_; }
    // Reads both subscriptions, then shows the sheet.
    void onMoreAction();
    // The completion runs in every case; a failed answer, or one that holds
    // neither a list nor one entry, keeps the last known states; a type the
    // answer leaves out is off.
    void getSymbolSubscribeStatus(Block completion);
    // The completion runs in every case. A change the server did not make
    // is told to the user, and the sheet's switch goes back.
    void updateSymbolSubscribeStatus(bool on, const std::string& type, Block completion);
    void p_openSystemFulctuation();
    void p_showAPITimingPopup();
    // The sheet while it is shown.
    std::shared_ptr<PXMBottomSTVW> moreSheet() const { return moreSheet_.lock(); }

    // UIViewController overrides:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

    static constexpr int64_t kReloadAfterActiveMs = 500;
    static constexpr const char* kTimingClearNotification = "PXMAPITimingClearRecordsNotification";

protected:
    // Hooks, empty here.
    virtual void setupView() {}
    virtual void startPageLoading() {}
    virtual void stopPageLoading() {}
    virtual void onSymbolAskBidDidChanged() {}
    virtual void onSymbolInfoChanged() {}
    virtual void onSymbolDetailChanged() {}
    virtual void onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) { (void)quote; }
    virtual std::shared_ptr<PXMChartContentVW> createChartContentView() { return nullptr; }
    // Whether the screen itself says that its symbol could not be loaded
    // (refused, or no answer), so that the refused price's message is not
    // told a second time.
    virtual bool showsLoadFailure() const { return false; }
    // Gives the symbol's pending orders whose current price is not known yet
    // (the holdings answer carries none) the price the page shows, the ask
    // of a buy and the bid of a sell; answers whether any took it.
    bool priceUnknownPendingOrders();
    // The code of the time frame the chart shows; empty without a chart.
    std::string selectedFrameCode() const;

private:
    friend class PXMBaseMarketDetailVCTestAccess;

    void latestPriceArrived(const PXMResponseResult& result, int64_t sentMs, const Block& completion);
    // Shows the refused price's message held back, unless the screen says it.
    void tellPriceRefusal();
    void applyCachedSymbolInfo();
    void symbolInfoArrived(const std::string& code, bool loading, const Block& completion);
    void kLineArrived(const PXMResponseResult& result, uint64_t generation, const std::string& code,
                      const std::string& type, double cursor);
    void minuteArrived(const PXMResponseResult& result, uint64_t generation, const std::string& code);
    void showKLineRetry(const PXMResponseResult& result, const std::string& type);
    void showMinuteRetry(const PXMResponseResult& result);
    void detailArrived(const PXMResponseResult& result, const std::string& code);
    // Empties both charts and forgets whose history they held.
    void clearCharts();
    // Whether the chart on show holds the shown symbol's history of the
    // selected frame, so that a live bid may be merged into it.
    bool chartHoldsShownHistory() const;
    void reloadNewestPageLater();
    bool selectedFrameIsTick() const;
    void p_clearAPITimingRecords() { apiTimingRecords_.clear(); }
    void showMoreSheet();
    void closeMoreSheetThen(Block then);
    void p_floatingWindowAction(bool hasWindow);
    void showChangeNotMade(const std::string& type);
    // The state the server last gave of the subscription of the type.
    bool& subscriptionHeld(const std::string& type);

    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    std::shared_ptr<PXMSymbolDetailNewDTO> symbolDetailNewModel_;
    std::shared_ptr<PXMSymbolHoldingAndPendingDTO> holdingAndPendingModel_;
    std::shared_ptr<PXMChartContentVW> chartContentView_;
    std::shared_ptr<ui::ActivityIndicator> indicatorView_;
    std::shared_ptr<net::HttpTask> kLineTask_;
    std::shared_ptr<net::HttpTask> todaykLineTask_;
    // Bumped by every request of the kind: an answer of an older one is stale.
    uint64_t kLineGeneration_ = 0;
    uint64_t minuteGeneration_ = 0;
    // Whose history the charts hold: the symbol and frame of the candles,
    // the symbol of the tick line; empty while they hold none.
    std::string barsSymbol_;
    std::string barsFrame_;
    std::string ticksSymbol_;
    std::optional<std::string> detailRefusal_;
    bool detailUnanswered_ = false;
    // A refused price's message, held until the symbol's detail has come.
    std::optional<std::string> priceRefusal_;
    // Symbol-detail loads sent and not yet answered.
    int symbolInfoInFlight_ = 0;
    std::vector<PXMAPITimingRecord> apiTimingRecords_;
    bool analyzeOn_ = false;
    bool fluctuationOn_ = false;
    std::weak_ptr<PXMBottomSTVW> moreSheet_;
    // The sheet's switch rows by subscription type.
    std::map<std::string, std::weak_ptr<PXMBottomSheetSwitchModel>> switchRows_;
    std::vector<core::NotificationCenter::Token> observers_;
    std::shared_ptr<const void> reachabilityObserver_;
};
