/*
 * Builds the tab as a table whose header is the chart and whose footer is the sentiment block, and
 * passes symbol data on to the pager page that owns it. The base class holds the symbol, detail
 * and info models; the overridden hooks read them and update the chart, the footer and the page.
 * The page is held weakly, so methods lock it first and leave out its views when it is gone.
 * Opening landscape hands over the symbol and chart, and closing it brings symbol and period back.
 * Sharing runs in steps: invitation request, scroll to the top, delayed snapshot, card.
 */
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketHorizonDetailVC.h"
#include "Business/Quotation/VW/detail/PXMBidAskChooseProgressVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailEmotionPriceVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailOperationVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailVipVW.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailEmotionView.h"
#include "Business/Other/Share/UIViewController+Share.h"
#include "Business/Quotation/VW/share/PXMMarketPassOnVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMSystemProfile.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/kit/PagerViewListViewDelegate.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"

namespace {

// Height is scaled from a 375-wide layout by the screen's shorter side: on a 390-wide screen the
// chart is 390 * 370 / 375 = 384.8 high.
constexpr double kTabChartDesignHeight = 370;
constexpr double kTabDesignWidth = 375;
constexpr double kTabBottomInset = 116;
constexpr uint64_t kTabQuoteStyle = 2;

// A missing key and a key with an empty value give the same result, so callers cannot tell them
// apart.
std::string tabParameter(const PXMMarketDetailVC::Params& params, const char* name) {
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

// The detail gives market shares in percent; the sentiment bar takes fractions.
float shareOf(const std::optional<std::string>& percent) {
    // "62.5" becomes 0.625. An absent share becomes 0 and not "unknown", which is why
    // showSentiment deals with a missing detail before it gets here.
    return percent ? static_cast<float>(doubleValueOf(*percent) / 100) : 0.0f;
}

}  // namespace

std::shared_ptr<PXMMarketDetailVC> PXMMarketDetailVC::instanceWithParms(const Params& params) {
    const std::string code = tabParameter(params, "symbolCode");
    if (code.empty()) return nullptr;
    // Only the exact text "1" turns live mode on; "true" or a missing key leaves it off.
    return std::make_shared<PXMMarketDetailVC>(code, tabParameter(params, "desc"), tabParameter(params, "isOnLive") == "1");
}

PXMMarketDetailVC::PXMMarketDetailVC(const std::string& symbolCode, const std::string& desc, bool isOnLive)
    : PXMBaseMarketDetailVC(symbolCode, desc), isOnLive_(isOnLive) {}

// Made on first use and then reused. Whether it is hidden is decided once, at creation, which is
// enough because isOnLive_ is set only in the constructor.
const std::shared_ptr<ui::Button>& PXMMarketDetailVC::fullScreenButton() {
    if (!fullScreenButton_) {
        fullScreenButton_ = std::make_shared<ui::Button>();
        fullScreenButton_->setImage(ui::Image::named("icon_quotation_fullscreen"), ui::ControlState::normal);
        // The tab owns the button, so a strong reference to the tab in the handler would form a
        // cycle and neither would be freed.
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
    // Views come before the request, because its answer ends in hooks that write to the chart and
    // the footer.
    p_setupViews();
    getMTSymbolInfoOnCompletionBlock(nullptr);
    // shared_from_this() needs an existing shared owner, so registration belongs here and could
    // not be done in the constructor.
    PXMMetaTraderACTManager::shardManager().addDelegate(
        std::dynamic_pointer_cast<PXMMetaTraderACTManagerProtocol>(shared_from_this()));
}

void PXMMarketDetailVC::p_setupViews() {
    p_setupChartContentView();
    ui::TableView& table = *tableView();
    table.setShowsVerticalScrollIndicator(false);
    // Starts from the current inset and changes the bottom alone, so the other three sides keep
    // their values.
    auto inset = table.contentInset();
    inset.bottom = PXMSystemProfile::safeAreaBottomAdapter(kTabBottomInset);
    table.setContentInset(inset);
    // The refresh control is stopped in the request's completion, so it keeps turning until then.
    // The inner callback takes its own weak reference because it runs after the outer one has
    // returned.
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMarketDetailVC& self) {
                                  self.getMTSymbolInfoWithLoading(
                                      false, core::weakCallback(&self, [](PXMMarketDetailVC& tab) {
                                          stopPullDownRefresh(*tab.tableView());
                                      }));
                              }));
}

void PXMMarketDetailVC::p_setupChartContentView() {
    PXMKLineTypeDTO::List frames = PXMKLineTypeDTO::defaultLineTypeArray();
    // The time line is not part of the default periods; inserting it at the front makes it the
    // first entry.
    frames.insert(frames.begin(), PXMKLineTypeDTO::timeTypeModel());
    // The view may not have a width yet at this point, and the shorter screen side stands in for
    // it. The height uses the shorter side in both cases.
    const double width = view()->bounds().size.width > 0 ? view()->bounds().size.width : zt_shorterSide();
    const auto chart = PXMChartContentVW::create(
        ui::Rect(0, 0, width, zt_shorterSide() * kTabChartDesignHeight / kTabDesignWidth), std::move(frames), kTabQuoteStyle);
    // Set before data is asked for: the hooks and p_onHorizonAction reach the chart through
    // chartContentView() and skip their chart work while it is null.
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
    // Loads the first candles for the preselected period. This has to be done by hand, since
    // itemClickedBlock answers taps on the period bar.
    updateKline(frame ? frame->code : "", 0);

    const auto& button = fullScreenButton();
    chart->addSubview(button);
    ui::ConstraintMaker::makeConstraints(*button, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*chart).offset(-10);
        make.top().equalTo(*chart).offset(65);
        make.size().equalTo(ui::Size{25, 25});
    });

    // The wrapper takes the chart's bounds, so a chart placed at (0, 0) fills it exactly and the
    // table header gets the chart's height.
    auto header = std::make_shared<ui::View>(chart->bounds());
    header->addSubview(chart);
    tableView()->setTableHeaderView(header);
    // In a live room emotionPriceView_ stays null from here on. Code that touches it must test for
    // null, as showSentiment, shareSnapshot and the hooks do.
    if (isOnLive_) {
        tableView()->setTableFooterView(std::make_shared<ui::View>());
        return;
    }
    emotionPriceView_ = PXMMarketDetailEmotionPriceVW::create();
    tableView()->setTableFooterView(emotionPriceView_);
    // Puts the new bar into a defined state at once: the shares if a detail is already there,
    // otherwise the "no shares" look.
    showSentiment();
}

void PXMMarketDetailVC::p_onHorizonAction() {
    const auto page = weakSuperVC.lock();
    if (!page || !chartContentView()) return;
    // The landscape screen copies the symbol's fields but receives this chart itself, from which
    // it reads the selected period and the open price.
    auto landscape = PXMMarketHorizonDetailVC::initWithSymbolModel(*symbolModel(), chartContentView());
    // Only a quote detail page is ever switched from the landscape screen.
    landscape->weakPager = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(CommonKit::currentViewController());
    // The landscape screen owns this block, so capturing it strongly would keep it alive for good.
    // It calls the block before dismissing itself, so the lock normally succeeds and its symbol
    // and period can still be read.
    landscape->onCloseBlock = core::weakCallback(this, [weakLandscape = std::weak_ptr<PXMMarketHorizonDetailVC>(landscape)](
                                                           PXMMarketDetailVC& self) {
        const auto shown = weakLandscape.lock();
        if (!shown) return;
        self.takeBackFromLandscape(*shown->symbolModel(), shown->selectedTimeFrame());
    });
    landscape->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    page->presentViewController(landscape, true);
}

void PXMMarketDetailVC::shareAction() {
    showHUDLoading(*view());
    PXMEnticeNetwork::getInviterDataWithModelClass(
        PXMResponseResult::modelClass<PXMEnticerDataDTO>(),
        core::weakCallback(this, [](PXMMarketDetailVC& self, const PXMResponseResult& result) {
            // Dismissed before the result is looked at, so that both the failure path and the
            // success path end the loading state.
            dismissHUDLoading(*self.view());
            // A failed request and a success without a usable record both end as null and take the
            // same message path.
            const auto inviter = result.isSuccess() ? result.record<PXMEnticerDataDTO>() : nullptr;
            if (!inviter) {
                showHUDMessage(*self.view(), result.responseMessage().value_or(""));
                return;
            }
            self.shareWithInviteUrl(inviter->inviteAddress);
        }));
}

void PXMMarketDetailVC::shareWithInviteUrl(const std::string& inviteUrl) {
    const auto page = weakSuperVC.lock();
    if (!page || !page->pager()) return;
    const auto& pager = page->pager();
    const auto& lists = pager->listContainerView()->validListDict();
    // Looked up before selectTab(0), while the index still names the tab the user was on;
    // afterwards it could name the first tab and leave the scrolled list where it was. An index
    // with no entry in the dictionary is skipped.
    if (const auto current = lists.find(pager->listContainerView()->currentIndex()); current != lists.end()) {
        if (const auto list = current->second->listScrollView()) list->setContentOffset({0, 0});
    }
    pager->mainTableView()->setContentOffset({0, 0});
    page->selectTab(0);
    // The tab and the link stay until the snapshot has been taken.
    const auto self = std::dynamic_pointer_cast<PXMMarketDetailVC>(shared_from_this());
    core::dispatchAfter(kShareSnapshotDelayMs, [self, inviteUrl] {
        // The page may have gone away during the delay. shareSnapshot locks it again and returns
        // null in that case, and no card is made.
        const auto picture = self->shareSnapshot();
        if (!picture) return;
        // Works on a copy, so filling in the code below does not alter the info the base class
        // holds. Without info the card gets a blank record that carries just the symbol code.
        auto info = self->symbolInfo() ? std::make_shared<PXMMetaTraderSymbolInfoDTO>(*self->symbolInfo())
                                       : std::make_shared<PXMMetaTraderSymbolInfoDTO>();
        if (!info->symbolCode) info->symbolCode = self->symbolModel()->symbolCode;
        self->shareCard_ = PXMMarketPassOnVW::viewWithImage(picture, std::move(info), inviteUrl);
        showShareWithSnapView(*self, self->shareCard_);
    });
}

ui::ImagePtr PXMMarketDetailVC::shareSnapshot() const {
    const auto page = weakSuperVC.lock();
    if (!page || !page->pager()) return nullptr;
    // Layout has to be settled before the frames are read, or the heights summed below could be
    // out of date.
    page->view()->layoutIfNeeded();
    // Adds up the stacked parts, counting an absent one as 0: header 120, tab bar 44, chart 384.8
    // and sentiment bar 60 give a picture 608.8 high. From the footer only the sentiment bar
    // counts, so the rest of that block is cut off.
    double height = page->header() ? page->header()->frame().height() : 0;
    if (page->categoryView()) height += page->categoryView()->frame().height();
    if (chartContentView()) height += chartContentView()->frame().height();
    if (emotionPriceView_) height += emotionPriceView_->emotionView()->frame().height();
    return zt_screenshotWithRect(*page->pager(), {0, 0, zt_shorterSide(), height});
}

void PXMMarketDetailVC::startPageLoading() {
    // Covers the whole page and not just this tab, so stopPageLoading has to clear the page's view
    // as well as the tab's own.
    if (const auto page = weakSuperVC.lock()) showPageLoadingView(*page->view());
}

void PXMMarketDetailVC::stopPageLoading() {
    const auto page = weakSuperVC.lock();
    if (!page || !page->isViewLoaded()) return;
    // A symbol the broker does not know has nothing to show or trade: the
    // page says why in the broker's words, not that the network is gone.
    const bool refused = showsSymbolRefusal();
    page->showSymbolActions(!refused);
    if (refused) {
        // Dereferencing the refusal relies on showsSymbolRefusal(), which is true only when there
        // is one. This branch must stay ahead of showsLoadFailure(), which is also true for a
        // refused symbol and would offer a pointless retry.
        showPageLoad(*page->view(), PXMPageLoadConfig::refusedConfig(*detailRefusal()));
        return;
    }
    dismissPageLoadView(*page->view());
    // Without the detail the tab has no sentiment, changes or ranges to show:
    // it says the network failed and offers to try again, under the header
    // that keeps the symbol's live price.
    if (showsLoadFailure()) {
        // The retry reads the selected period when it is tapped, not when the message is shown, so
        // a period changed in between is respected.
        showPageLoad(*view(), PXMPageLoadConfig::netErrorConfig(core::weakCallback(
                                  this, [](PXMMarketDetailVC& self) { self.reloadShownPage(self.selectedFrameCode()); })));
        return;
    }
    dismissPageLoadView(*view());
}

// A refusal counts only while there is no detail; once a detail is held, a later refusal does not
// blank the page.
bool PXMMarketDetailVC::showsSymbolRefusal() const { return detailRefusal() && !symbolDetailNewModel(); }

// Covers refused and unanswered requests alike. Within stopPageLoading only the unanswered case
// gets this far.
bool PXMMarketDetailVC::showsLoadFailure() const {
    return !symbolDetailNewModel() && (detailRefusal() || detailUnanswered());
}

void PXMMarketDetailVC::reloadShownPage(const std::string& type) {
    PXMBaseMarketDetailVC::reloadShownPage(type);
    if (const auto page = weakSuperVC.lock()) page->reloadSymbolLists();
}

void PXMMarketDetailVC::onSymbolInfoChanged() {
    const auto page = weakSuperVC.lock();
    if (const auto* info = symbolInfo()) {
        // The chart needs a number, so an unknown scale becomes 0 decimals there, while the symbol
        // model below keeps it as unknown.
        if (chartContentView()) chartContentView()->setQuotationDecimalPlaces(info->priceScale.value_or(0));
        symbolModel()->setPriceScale(info->priceScale);
        symbolModel()->tickSize = info->tickSize;
        symbolModel()->tradeOpen = info->tradeOpen;
        if (chartContentView()) chartContentView()->setTradeOpen(info->tradeOpen);
    }
    // Must follow the copying above: the order bar is handed the symbol model and would otherwise
    // see the old scale, tick size and trading state.
    if (page && page->operationView()) page->operationView()->updateSymbol(symbolModel());
    if (page) page->updateHeader();
    // Logged before the page check, so each info change sends an event, including reloads of the
    // same symbol and changes without a page.
    PXMAnalytics::logEvent("view_item", nlohmann::ordered_json{{"symbolId", symbolModel()->symbolCode.value_or("")},
                                                               {"symbolName", symbolModel()->desc.value_or("")},
                                                               {"detailVersion", "new"}});
    if (emotionPriceView_) emotionPriceView_->setModel(symbolDetailNewModel());
    if (!page) return;
    page->handleHeader();
    page->updatePosition();
}

void PXMMarketDetailVC::onSymbolDetailChanged() {
    if (const auto page = weakSuperVC.lock()) page->handleHeader();
    showSentiment();
    const auto* day = symbolDetailModel();
    if (!chartContentView()) return;
    // Without a detail the reference price is cleared, so a previous symbol's close does not
    // linger. The minute chart is redrawn after this to pick up the new value.
    chartContentView()->setPreClosePrice(day ? day->c : std::nullopt);
    if (const auto& minute = chartContentView()->minuteChart()) minute->drawChart();
}

// Sell "40" and buy "60" reach the bar as 0.4 and 0.6. Does nothing in a live room, where the
// block does not exist.
void PXMMarketDetailVC::showSentiment() {
    if (!emotionPriceView_) return;
    const auto& bar = emotionPriceView_->emotionView()->progressView();
    const auto* day = symbolDetailModel();
    // A detail that has not come, or could not be read, gave no shares.
    if (!day) {
        bar->showNoShares();
        return;
    }
    // Sellers on the left, buyers on the right.
    bar->updateWithBidRate(shareOf(day->sell), shareOf(day->buy));
}

// Runs on quote changes, so it refreshes only price-dependent parts and sends no request.
void PXMMarketDetailVC::onSymbolAskBidDidChanged() {
    const auto page = weakSuperVC.lock();
    if (!page) return;
    page->handleHeader();
    // Pending orders that came without a price show the page's once it has one.
    if (priceUnknownPendingOrders()) page->updatePosition();
    if (page->operationView()) page->operationView()->updateSymbol(symbolModel());
    if (page->vipView()) {
        const auto& detail = symbolDetailNewModel();
        page->vipView()->updateSpread(symbolModel()->u_spread(), detail ? detail->priceDiff : std::nullopt);
    }
}

void PXMMarketDetailVC::resetSymbolCode(const std::string& code, const std::string& desc,
                                        const std::string& lineTypeCode) {
    // Compared before the base call, which moves the model to the new code; afterwards the two
    // would always look equal. For the same symbol only the base's work is done, and the footer
    // and page stay as they are.
    const bool other = symbolModel()->symbolCode != code;
    PXMBaseMarketDetailVC::resetSymbolCode(code, desc, lineTypeCode);
    if (!other) return;
    if (emotionPriceView_) {
        // A fresh block: nothing of the previous symbol's sentiment, change or
        // range stays shown under the new symbol's chart.
        emotionPriceView_ = PXMMarketDetailEmotionPriceVW::create();
        tableView()->setTableFooterView(emotionPriceView_);
    }
    if (const auto page = weakSuperVC.lock()) {
        if (page->watchButton()) {
            page->watchButton()->setSelected(PXMMarketManager::sharedInstance().isWatchedWithSymbolCode(code));
        }
        // Until the new symbol's detail arrives the page shows none of the
        // previous symbol's day figures, positions or spread.
        page->handleHeader();
        page->updatePosition();
    }
    // Run by hand before the request, so the chart's reference price and the new footer's bar show
    // the present state instead of waiting for an answer.
    onSymbolDetailChanged();
    getMTSymbolInfoOnCompletionBlock(nullptr);
}

void PXMMarketDetailVC::onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
    (void)positions;
    // The list itself is not used; the change is only a signal to load the symbol info again.
    getMTSymbolInfoWithLoading(false, nullptr);
}
