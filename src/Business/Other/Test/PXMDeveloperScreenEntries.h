#pragma once

#include <memory>
#include <optional>
#include <string>

class PXMMarketDetailPagerVC;
namespace ui {
class NavigationController;
}

// Developer builds only: links that open screens no link of the client
// reaches directly, so that `vexlin_dev --headless --open LINK --screenshot
// FILE` can look at them. Each opens on the screen on top:
//   vexlin://qzr/developer/transactions                        the trade-messages page
//   vexlin://qzr/developer/quotation/change?symbolCode=C       the quote detail of C with its change-symbol sheet
//   vexlin://qzr/developer/quotation/landscape?symbolCode=C    the landscape chart of C
//   vexlin://qzr/developer/quotation/indicators                the indicator settings
//   vexlin://qzr/developer/quotation/share?symbolCode=C&inviteUrl=U
//                                                              the share card of C's detail page as its Share
//                                                              composes it, with the QR code of U (none without U)
//   vexlin://qzr/developer/push?link=L                          the push stand-in delivers a push with the link L
//                                                              (percent-encoded) while the app is in front
//   vexlin://qzr/developer/trade/close                          closes the current account's first position
//   vexlin://qzr/developer/calendar                             the economic calendar page, until the
//                                                              Community tab's pager shows it
//   vexlin://qzr/developer/statistics                           the trading statistics of the current account,
//                                                              whose title bar no screen shows
// the withdrawal account screens of PXMDeveloperWithdrawalEntries and the
// deposit screens and pop-ups of PXMDeveloperDepositEntries, and the
// copy-trading lists of PXMDeveloperFollowEntries, and the poster gallery and
// invite QR code pop-up of PXMDeveloperInviteEntries.
class PXMDeveloperScreenEntries {
public:
    static constexpr const char* kTransactionsLink = "vexlin://qzr/developer/transactions";
    static constexpr const char* kChangeSymbolLink = "vexlin://qzr/developer/quotation/change";
    static constexpr const char* kLandscapeLink = "vexlin://qzr/developer/quotation/landscape";
    static constexpr const char* kIndicatorsLink = "vexlin://qzr/developer/quotation/indicators";
    static constexpr const char* kShareCardLink = "vexlin://qzr/developer/quotation/share";
    static constexpr const char* kPushLink = "vexlin://qzr/developer/push";
    // Delivers, in front, the push of the signed-in user's latest price alert
    // that the test broker fired, asking again until one has fired.
    static constexpr const char* kAlarmPushLink = "vexlin://qzr/developer/alarmPush";
    static constexpr const char* kClosePositionLink = "vexlin://qzr/developer/trade/close";
    // "?status=S" (ACCEPT, END, CLOSE_MIC, OPEN_MIC or REJECT): the test
    // broker's host decides so about the signed-in user's latest open co-host
    // request, and the decision reaches the live room as the host's would.
    static constexpr const char* kCohostDecisionLink = "vexlin://qzr/developer/live/cohost";
    // "?days=N" chooses the day N days from today (a whole number from -7 to 7).
    static constexpr const char* kCalendarLink = "vexlin://qzr/developer/calendar";
    static constexpr const char* kStatisticsLink = "vexlin://qzr/developer/statistics";

    PXMDeveloperScreenEntries() = delete;

    // Registers the links with the router.
    static void registerRoutes();
    // The link's query value of that name; none when absent or empty.
    static std::optional<std::string> queryValue(const std::string& url, const std::string& name);
    // Opens sign-in, as the client's own entries to a signed-in screen do for
    // a signed-out user; answers whether it opened.
    static bool openSignIn();
    // The stack an entry pushes its screen on, as the client's own links
    // find it: a dialog or pop-up over the screen goes first.
    static std::shared_ptr<ui::NavigationController> hostStack();

private:
    // The quote detail of the link's symbol pushed at once on the screen on
    // top, laid out; none without a symbol or a navigation stack.
    static std::shared_ptr<PXMMarketDetailPagerVC> pushDetailPage(const std::string& url);
    static void deliverFiredAlarmPush(int attemptsLeft);
};
