/*
 * Registers developer links that open screens or set off events, and holds the helpers the other
 * developer entry groups share for the stack, sign-in and query values. Handlers that can act at
 * once answer whether they did; those that must wait for data start a chain of requests and answer
 * true straight away. Such a chain carries its remaining count from callback to callback and stops
 * on success or when the count runs out, so no state is kept between links. Entries over a quote
 * detail go through pushDetailPage first, because they need a laid-out page to act on.
 */
#include "Business/Other/Test/PXMDeveloperScreenEntries.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/Home/VC/transcation/PXMMainpageDealVC.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarVC.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VW/new/PXMTradingProfitLossAlert.h"
#include "Business/Other/Account/View/PXMMetaTraderACTTitleVW.h"
#include "Business/Other/Test/PXMDeveloperDepositEntries.h"
#include "Business/Other/Test/PXMDeveloperFollowEntries.h"
#include "Business/Other/Test/PXMDeveloperBonusEntries.h"
#include "Business/Other/Test/PXMDeveloperInviteEntries.h"
#include "Business/Other/Test/PXMDeveloperWithdrawalEntries.h"
#include "Business/Other/Test/PXMTestShareCardVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Business/Quotation/VC/other/PXMMarketIndicatorPreferencesVC.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "StockChart/Charts/MinuteChart.h"
#include "Info/BundleEx.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMBaseNetwork.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/Url.h"
#include "sdk/PushMessaging.h"
#include "ui/controls/Button.h"
#include "ui/controller/NavigationController.h"

#include <charconv>
#include <functional>
#include <utility>

namespace {

constexpr const char* kDeveloperEntriesLogTag = "developer";
// How many price requests a share card waits for its page's chart at most.
constexpr int kShareCardChartWaits = 40;
// How many round trips the close entry waits for the positions, and then for
// the result pop-up, at most (a round trip takes a few milliseconds).
constexpr int kResultAlertWaits = 1000;
// How often, and how far apart, the broker is asked for a fired alert's push.
constexpr int kAlarmPushAttempts = 40;
constexpr int64_t kAlarmPushRetryMs = 250;
// Where the test broker takes its host's co-host decisions.
constexpr const char* kHostDecisionPath = "/test/live/mic";

// Runs then once the symbol categories are there, loading them first when
// they are not; the load keeps the start-up from settling meanwhile.
void developerEntryAfterCategories(std::function<void()> then) {
    // A null list and an empty one both count as not loaded. With categories present, then runs
    // before this function returns; otherwise it runs from the load's completion, so a caller must
    // work with either timing. What the load hands over is ignored, so then runs even if the list
    // is still empty.
    auto& market = PXMMarketManager::sharedInstance();
    const auto& list = market.categorySymbolList();
    if (list && !list->empty()) return then();
    market.syncMarketSymbolListOnCompletionBlock([then = std::move(then)](const auto&) { then(); });
}

// Pushes the share card of the page, with the picture its Share takes, once
// its tick line has come: until then it asks for the latest price again, so
// that a request stays under way and the start-up does not settle on the
// page without it.
void developerShareCardWhenCharted(const std::shared_ptr<PXMMarketDetailPagerVC>& page, std::string symbolCode,
                                   std::optional<std::string> inviteUrl, int waitsLeft) {
    const auto& chart = page->chart()->chartContentView();
    if (!chart) return;
    // Each pass that finds no tick points spends one wait on a price request and checks again in
    // its callback. Starting from 40, that is at most 40 requests; the pass with 0 left falls
    // through and pushes the card with the chart as it stands.
    if (chart->minuteChart()->objTimeAry().empty() && waitsLeft > 0) {
        const std::weak_ptr<PXMMarketDetailPagerVC> weak = page;
        // The callback holds the page weakly, so a waiting request does not keep a closed page
        // alive; once the page is gone the chain ends without a card.
        page->chart()->getMTLatestPriceOnCompletionBlock([weak, symbolCode, inviteUrl, waitsLeft] {
            if (const auto shown = weak.lock()) developerShareCardWhenCharted(shown, symbolCode, inviteUrl, waitsLeft - 1);
        });
        return;
    }
    // The picture is taken now, while the page is still the one shown, and handed to the card. If
    // the page has left its navigation stack meanwhile, the card is dropped.
    auto card = std::make_shared<PXMTestShareCardVC>(page->chart()->shareSnapshot(), std::move(symbolCode),
                                                     std::move(inviteUrl));
    if (const auto navigation = page->navigationController()) navigation->pushViewController(card, true);
}

// Keeps a request under way until the closed position's result pop-up
// shows (it follows the close after a short wait and a query of its own),
// so that the start-up does not settle before it.
void developerWhileResultAlertComes(int waitsLeft) {
    // Being in the alert group is not enough: the profit and loss alert counts as shown only once
    // it has a presenter. Other kinds of alert fail the cast and do not end the wait.
    for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
        const auto alert = std::dynamic_pointer_cast<PXMTradingProfitLossAlert>(task);
        if (alert && alert->alertPresenter()) return;
    }
    if (waitsLeft <= 0) return;
    // The request names no switch types and its answer is not read; it only paces the loop. A
    // count of 1000 gives at most 1000 requests, and the check with 0 left ends the chain without
    // a log line.
    PXMCommonNetwork::getCommonSwitchWithTypes(
        {}, [waitsLeft](const PXMResponseResult&) { developerWhileResultAlertComes(waitsLeft - 1); });
}

// Closes the current account's first position whole once the positions
// have loaded, asking the server a round trip at a time meanwhile.
void developerCloseWhenPositioned(int waitsLeft) {
    auto& service = PXMMetaTraderACTManager::shardManager();
    // The positions are read afresh on each pass, as null or empty means they have not arrived
    // yet. An account that truly has none looks the same, which is why the wait is bounded and
    // ends with a warning.
    const auto& positions = service.positionArray();
    if (positions && !positions->empty()) {
        // The pop-up wait starts from the close's completion with a full count of its own,
        // whatever the result, so the waits spent on finding a position do not shorten it.
        service.close(positions->front(), "", CommonKit::currentViewController(),
                      [](const PXMResponseResult&) { developerWhileResultAlertComes(kResultAlertWaits); });
        return;
    }
    if (waitsLeft <= 0) {
        core::Log::warning(kDeveloperEntriesLogTag, "no open position to close");
        return;
    }
    PXMCommonNetwork::getCommonSwitchWithTypes(
        {}, [waitsLeft](const PXMResponseResult&) { developerCloseWhenPositioned(waitsLeft - 1); });
}

}  // namespace

bool PXMDeveloperScreenEntries::openSignIn() {
    // Going through the router means the answer is that of the login route, which the calling
    // handlers pass on as their own.
    return PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
}

// Null both when there is no host controller and when the host sits in no navigation stack, so
// callers must check before pushing.
std::shared_ptr<ui::NavigationController> PXMDeveloperScreenEntries::hostStack() {
    const auto host = PXMRouter::hostViewController();
    return host ? host->navigationController() : nullptr;
}

std::optional<std::string> PXMDeveloperScreenEntries::queryValue(const std::string& url, const std::string& name) {
    const auto query = PXMURLQueryHelper::queryDicFromURL(core::Url::parse(url));
    if (!query) return std::nullopt;
    const auto found = query->find(name);
    // An empty value is folded into absence, so "?symbolCode=" is refused just like a link without
    // symbolCode, and callers need only one check.
    if (found == query->end() || found->second.empty()) return std::nullopt;
    return found->second;
}

std::shared_ptr<PXMMarketDetailPagerVC> PXMDeveloperScreenEntries::pushDetailPage(const std::string& url) {
    const auto code = queryValue(url, "symbolCode");
    const auto navigation = PXMDeveloperScreenEntries::hostStack();
    auto page = code ? PXMMarketDetailPagerVC::instanceWithParms({{"symbolCode", *code}}) : nullptr;
    // The page is null when the link has no symbolCode or when none could be made for it; either
    // case, or a missing stack, logs the link and leaves the screen unchanged.
    if (!page || !navigation) {
        core::Log::warning(kDeveloperEntriesLogTag, "a quote detail entry needs a symbolCode and a screen: " + url);
        return nullptr;
    }
    page->setHidesBottomBarWhenPushed(true);
    // Without the push's animation the page is on top and laid out at once,
    // ready for what the entry opens over it.
    navigation->pushViewController(page, false);
    navigation->view()->layoutIfNeeded();
    return page;
}

void PXMDeveloperScreenEntries::deliverFiredAlarmPush(int attemptsLeft) {
    PXMBaseNetwork::requestDataFromUrl(
        PXMBaseNetwork::urlWithSuffixPath("/test/alarm/pushes"), nlohmann::ordered_json::object(), PXMNetGET, nullptr,
        [attemptsLeft](const PXMResponseResult& result) {
            const auto* pushes = result.rawData();
            auto* push = dynamic_cast<sdk::PushMessagingStandIn*>(&sdk::PushMessaging::shared());
            if (push && pushes && pushes->is_array() && !pushes->empty()) {
                push->deliverInForeground(pushes->back());
                return;
            }
            // The count includes the request just answered, so the last one stops here instead of
            // scheduling another. From 40 attempts that makes 40 requests with 39 pauses of 250 ms
            // between them, about 9.75 seconds plus the round trips.
            if (attemptsLeft <= 1) {
                core::Log::warning(kDeveloperEntriesLogTag, "no price alert fired");
                return;
            }
            core::dispatchAfter(kAlarmPushRetryMs, [attemptsLeft] { deliverFiredAlarmPush(attemptsLeft - 1); });
        });
}

void PXMDeveloperScreenEntries::registerRoutes() {
    PXMRouter::registerURLPattern(kCalendarLink, [](const core::UrlRouter::Parameters& parameters) {
        const auto navigation = PXMDeveloperScreenEntries::hostStack();
        if (!navigation) return false;
        auto page = std::make_shared<PXMEconomicCalendarVC>();
        page->setTitle(BundleEx::localized("Calendar_Financial_Calendar"));
        page->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(page, true);
        const std::string days = queryValue(parameters.url, "days").value_or("0");
        int offset = 0;
        const auto parsed = std::from_chars(days.data(), days.data() + days.size(), offset);
        // The whole value must be a number: "3" moves three days on and "-7" a week back, while
        // "3x" leaves characters unread and "+3" is not accepted by from_chars. These, like "8" or
        // "0", leave the page on the day it chose itself; the link still answers true.
        if (parsed.ec == std::errc() && parsed.ptr == days.data() + days.size() && offset != 0 && offset >= -7 &&
            offset <= 7) {
            // The view is asked for only so that it exists before the date is set. For "3" the
            // date is the current wall time plus 259,200,000 ms.
            page->view();
            page->setSelectDate(core::RunLoop::main().clock().wallMs() + offset * 24LL * 60 * 60 * 1000);
        }
        return true;
    });
    PXMRouter::registerURLPattern(kTransactionsLink, [](const core::UrlRouter::Parameters&) {
        const auto navigation = PXMDeveloperScreenEntries::hostStack();
        if (!navigation) return false;
        auto page = std::make_shared<PXMMainpageDealVC>();
        page->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(page, true);
        return true;
    });
    PXMRouter::registerURLPattern(kChangeSymbolLink, [](const core::UrlRouter::Parameters& parameters) {
        // The sheet lists the categories as they stand when it opens.
        developerEntryAfterCategories([url = parameters.url] {
            if (const auto page = pushDetailPage(url)) {
                page->symbolBlockButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
            }
        });
        // The sheet may open only after a category load, so a link without a usable symbol still
        // answers true here and shows up only in the log. The URL is copied into the closure for
        // the same reason.
        return true;
    });
    PXMRouter::registerURLPattern(kLandscapeLink, [](const core::UrlRouter::Parameters& parameters) {
        const auto page = pushDetailPage(parameters.url);
        if (!page) return false;
        // The button's own action is fired, so the landscape chart opens by the same path as a
        // tap.
        page->chart()->fullScreenButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        return true;
    });
    PXMRouter::registerURLPattern(kIndicatorsLink, [](const core::UrlRouter::Parameters&) {
        const auto top = CommonKit::currentViewController();
        if (!top) return false;
        auto navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({std::make_shared<PXMMarketIndicatorPreferencesVC>()}, false);
        navigation->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
        top->presentViewController(navigation, true);
        return true;
    });
    PXMRouter::registerURLPattern(kShareCardLink, [](const core::UrlRouter::Parameters& parameters) {
        const auto page = pushDetailPage(parameters.url);
        if (!page) return false;
        // Dereferencing the symbolCode needs no check of its own: pushDetailPage gives a page only
        // when the link has one.
        developerShareCardWhenCharted(page, *queryValue(parameters.url, "symbolCode"),
                                      queryValue(parameters.url, "inviteUrl"), kShareCardChartWaits);
        return true;
    });
    PXMRouter::registerURLPattern(kPushLink, [](const core::UrlRouter::Parameters& parameters) {
        const auto link = queryValue(parameters.url, "link");
        auto* push = dynamic_cast<sdk::PushMessagingStandIn*>(&sdk::PushMessaging::shared());
        if (!link || !push) return false;
        nlohmann::ordered_json aps = {{"link", *link}};
        const auto title = queryValue(parameters.url, "title");
        const auto body = queryValue(parameters.url, "body");
        // The alert part is added when either text is given, with "" for the other: title=A alone
        // gives {"title":"A","body":""}. With neither, the push carries just its link.
        if (title || body) aps["alert"] = {{"title", title.value_or("")}, {"body", body.value_or("")}};
        push->deliverInForeground({{"aps", aps}});
        return true;
    });
    PXMRouter::registerURLPattern(kAlarmPushLink, [](const core::UrlRouter::Parameters&) {
        if (!dynamic_cast<sdk::PushMessagingStandIn*>(&sdk::PushMessaging::shared())) return false;
        deliverFiredAlarmPush(kAlarmPushAttempts);
        return true;
    });
    PXMRouter::registerURLPattern(kCohostDecisionLink, [](const core::UrlRouter::Parameters& parameters) {
        const auto status = queryValue(parameters.url, "status");
        if (!status) return false;
        // The status goes out as the link gives it, with no check against the known values; a
        // refusal by the broker only leaves a warning, as the handler has already answered.
        PXMBaseNetwork::requestDataFromUrl(PXMBaseNetwork::urlWithSuffixPath(kHostDecisionPath), {{"status", *status}},
                                           PXMNetPOST, nullptr, [](const PXMResponseResult& result) {
                                               if (!result.isSuccess()) {
                                                   core::Log::warning(kDeveloperEntriesLogTag,
                                                                      "the host made no co-host decision");
                                               }
                                           });
        return true;
    });
    // Signed out, the statistics send the user to sign in first.
    PXMRouter::registerURLPattern(kStatisticsLink, [](const core::UrlRouter::Parameters&) {
        if (!PXMUserManager::sharedManager().isLogin()) return openSignIn();
        // openStatistics is given no stack and returns nothing used here, so this check is what
        // lets the link answer false when there is nowhere to push.
        if (!PXMDeveloperScreenEntries::hostStack()) return false;
        PXMMetaTraderACTTitleVW::openStatistics();
        return true;
    });
    PXMRouter::registerURLPattern(kClosePositionLink, [](const core::UrlRouter::Parameters&) {
        // True says only that the wait for a position has begun; finding none is reported in the
        // log.
        developerCloseWhenPositioned(kResultAlertWaits);
        return true;
    });
    // The five other groups register here too, so this one call makes all their links available.
    // They use the public helpers of this class when their links are opened.
    PXMDeveloperWithdrawalEntries::registerRoutes();
    PXMDeveloperDepositEntries::registerRoutes();
    PXMDeveloperFollowEntries::registerRoutes();
    PXMDeveloperInviteEntries::registerRoutes();
    PXMDeveloperBonusEntries::registerRoutes();
}
