#pragma once

#include "Business/Other/Account/PXMFloatingProfitTotal.h"
#include "Business/Other/Account/PXMKycInfoModel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager+OpenAccount.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "Business/Other/Account/PXMMetaTraderOpenACTInfoDTO.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "core/MulticastDelegate.h"
#include "core/NotificationCenter.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace core {
class Timer;
}
namespace ui {
class View;
class ViewController;
}
class PXMResponseResult;
struct PXMMetaTraderCapitalDTO;
struct PXMSubmitDTO;

// The signed-in user's trading accounts (at most one live and one demo), the
// identity-verification status, the opening information, and the capital and
// open positions of the current account, kept current: from the typed cache
// as soon as the service is configured, from the server by its loaders,
// every 30 seconds, half a second after the application becomes active, and
// on every quote and exchange rate, which re-price the matching positions
// and work out floating profit, equity, free margin and margin level at once.
//
// The delegates hear that the current account may have changed at sign-out,
// after every list load that notifies and after every combined sync, whether
// the accounts differ or not: screens built after the first load (the Me
// tab's agent button, the trade card's artwork) learn of the account so.
//
// Sign-in runs config(), sign-out reset() and the sign-out callbacks; answers
// to requests sent before a sign-in change are dropped, so one user's data
// never lands on the next. At most one positions and one capital request are
// in flight; a load asked for meanwhile is dropped without its completion.
// An answer whose data has the wrong shape is a failed load. Money stays in
// decimal texts throughout. Delegates are held weakly and hear of every
// change later on the main loop, in the order of the changes. Main thread only.
// The account-opening operations come from PXMMetaTraderACTManagerOpenAccount.
class PXMMetaTraderACTManager : public PXMQuotationWebSocketDelegate, public PXMMetaTraderACTManagerOpenAccount {
public:
    using Position = PXMMetaTraderACTManagerProtocol::Position;
    using PositionList = PXMMetaTraderACTManagerProtocol::PositionList;
    // Whether the load succeeded, and the server's message on a failure.
    using ResultCompletion = std::function<void(bool success, const std::optional<std::string>& message)>;
    using CapitalCompletion = std::function<void(bool success)>;
    // The positions held after the load; nothing without a usable account.
    using PositionsCompletion = std::function<void(const std::optional<PositionList>& positions)>;
    using OpenCompletion = std::function<void(const PXMResponseResult& result)>;

    static constexpr int64_t kRefreshIntervalMs = 30'000;
    static constexpr int64_t kBecomeActiveDelayMs = 500;
    // The server books a closing deal's profit a moment after the close.
    static constexpr int64_t kProfitQueryDelayMs = 200;
    // Quotes rework the capital many times a second: its cached copy follows
    // at most this often, so that the disk is not written on every quote.
    static constexpr int64_t kCapitalCacheDelayMs = 2'000;
    // Quotes beyond a stop loss or take profit refetch positions and capital
    // at most this often.
    static constexpr int64_t kCrossingRefetchIntervalMs = 1'000;

    // Identity-verification states as openInfoStatus() reports them.
    static constexpr int64_t kOpenInfoNone = 0;
    static constexpr int64_t kOpenInfoPendingReview = 1;
    static constexpr int64_t kOpenInfoRejected = 2;
    static constexpr int64_t kOpenInfoApproved = 3;

    // Account status: a live account exists (usable or not), only a demo one, none.
    static constexpr int64_t kStatusNone = 0;
    static constexpr int64_t kStatusDemoOnly = 1;
    static constexpr int64_t kStatusLive = 2;

    // The one service; made on first use, it follows sign-in changes and the
    // application becoming active from then on.
    static PXMMetaTraderACTManager& shardManager();
    PXMMetaTraderACTManager(const PXMMetaTraderACTManager&) = delete;
    PXMMetaTraderACTManager& operator=(const PXMMetaTraderACTManager&) = delete;
    ~PXMMetaTraderACTManager() override;

    // Signed in: shows what the cache holds, loads accounts, positions,
    // capital, opening information and identity status, and starts the
    // 30-second refresh. Signed out: reset().
    void config();
    // Forgets everything of the user, the cached copies and the identity
    // records included, stops the refresh and drops answers still to come.
    // Tells nobody.
    void reset();

    // Delegates are held weakly; nothing is ignored.
    void addDelegate(const std::shared_ptr<PXMMetaTraderACTManagerProtocol>& delegate) { delegates_.add(delegate); }
    void removeDelegate(const PXMMetaTraderACTManagerProtocol* delegate) { delegates_.remove(delegate); }

    // The accounts as last loaded (or cached).
    const std::vector<PXMMetaTraderAccountModel>& accountList() const { return accountList_; }
    // What the broker has told of the signed-in user's accounts. Until it
    // has answered, at this start or at an earlier one whose list the cache
    // kept, an empty list means that nothing is known, not that the user has
    // no account: screens then offer no account opening.
    enum class AccountListState {
        asking,       // not answered yet, the first load on its way
        unreachable,  // not answered: the last load got no usable answer (no network, an unreadable answer)
        refused,      // not answered: the broker refused the last load
        known,        // the broker's list
    };
    AccountListState accountListState() const { return accountListState_; }
    bool accountListKnown() const { return accountListState_ == AccountListState::known; }
    // Tells the person on the screen (the key window without one) that their
    // accounts are still loading, or could not be loaded, and asks the
    // broker again: what an action
    // that needs an account does instead of offering to open one.
    void tellAccountListUnknown(const std::shared_ptr<ui::ViewController>& controller);
    // The first live (or demo) account of the list.
    std::optional<PXMMetaTraderAccountModel> liveAccount() const { return accoutModelForLive(true); }
    std::optional<PXMMetaTraderAccountModel> demoAccout() const { return accoutModelForLive(false); }
    // The live account when usable, else the demo account when usable, else nothing.
    std::optional<PXMMetaTraderAccountModel> currentAccount() const;
    bool hasAccount() const;
    // kStatusLive, kStatusDemoOnly or kStatusNone.
    int64_t status() const;
    // Whether the current account may sell share symbols; yes when it does not say.
    bool stockSellSwitch() const;

    const std::optional<PXMKycInfoModel>& kycInfo() const { return kycInfo_; }
    // From the identity status, by exact comparison: kOpenInfoApproved ... kOpenInfoNone.
    int64_t openInfoStatus() const;
    const std::optional<PXMMetaTraderOpenACTInfoDTO>& openInfo() const { return openInfo_; }
    // Records an address the server has just bound, so that screens see it
    // before the next load; starts the record when none is loaded yet.
    void setOpenInfoEmail(const std::string& email);

    // The capital of the current account; nullptr when none is held.
    std::shared_ptr<const PXMMetaTraderCapitalDTO> capitalModel() const;
    // The open positions of the current account; nothing when none are held.
    const std::optional<PositionList>& positionArray() const { return positionArray_; }
    // Whether the last positions load got no usable answer: the positions
    // held are then the ones of an earlier load, and none held is no news of
    // the account having none.
    bool positionsLoadFailed() const { return positionsLoadFailed_; }

    // The account list, telling the delegates (current account, status) afterwards.
    void getMTAccountList(ResultCompletion completion);
    void getMTAccountListWithSendDelegate(bool sendDelegate, ResultCompletion completion);
    // The opening information, telling the delegates (opening information, status).
    void getMTOpenUserInfoOnCompletionBlock(ResultCompletion completion);
    void getMTOpenUserInfoWithSendDelegate(bool sendDelegate, ResultCompletion completion);
    // The identity-verification status, likewise.
    void getKycStatusOnCompletionBlock(ResultCompletion completion);
    void getKycStatusWithSendDelegate(bool sendDelegate, ResultCompletion completion);
    // The three loads above together, one set of callbacks once all answered.
    void syncOpenInfoAndAccountList();
    // The current account's capital as the server worked it out.
    void getMTAccountCapitalOnCompletionBlock(CapitalCompletion completion);
    // The current account's open positions; the totals are worked out again.
    void asyncPositonListOnCompletionBlock(PositionsCompletion completion);
    // Positions, then capital; nothing while the current demo account has expired.
    void asyncPositionAndCapital();
    // Opens a live (true) or demo account; the account list follows on success.
    void openMTAccountWithLiveStatus(bool live, const std::optional<std::string>& leverage,
                                     OpenCompletion completion);

    // Drops the held positions with this one's order id (after a close).
    void removePosition(const PXMMetaTraderPositionDTO& position);
    // New stop loss and take profit, and lots when they differ, of the held
    // position with that order id.
    void updatePosition(int64_t orderId, const std::string& lots, const std::string& sl, const std::string& tp);

    // Closing positions (PXMMetaTraderACTManager+Close.cpp).
    using CloseCompletion = std::function<void(const PXMResponseResult& result)>;
    // Signed in: whether a usable account exists. Signed out: opens sign-in
    // from the screen and answers no.
    bool checkAndHandleEnableClose(const std::shared_ptr<ui::ViewController>& controller);
    // Closes the lots (all of it when empty) of the position at its current
    // price, once: a second close of it while one is in flight sends nothing,
    // and the client never sends a close again. On success the position
    // leaves the list, or keeps the remaining lots, at once. The screen, when
    // given, carries the loading indicator. The completion runs exactly once:
    // with the answer, or with a local failure saying why nothing was sent.
    // When the answer is lost the server's positions tell whether the close
    // was made (checking runs as that check starts, and the screen shows
    // it): then the completion hears of a success as from the answer, else
    // of a failure whose message says what the check found.
    void close(const Position& position, const std::string& lots,
               const std::shared_ptr<ui::ViewController>& controller, CloseCompletion completion,
               std::function<void()> checking = nullptr);
    // The message on view that a close whose answer was lost went through, as
    // the check found: the booked result, and with it the result pop-up, came
    // with the lost answer. close shows it on its screen when given one.
    static void tellLostCloseDone(ui::View& view, const PXMMetaTraderPositionDTO& position,
                                  const std::string& closedLots);
    // A moment after a close, the deal's realised profit or loss from the
    // server, shown on the screen (the top one without) on the position as
    // it was with the closed volume. Nothing shows for a result of 0, while
    // muted, or when the server could not tell the result. A demo-only
    // user's alert waits for the welcome bonus to be fetched again.
    void handleCloseAlert(const PXMMetaTraderPositionDTO& position, const std::string& closeOrderId,
                          const std::string& volume, const std::shared_ptr<ui::ViewController>& controller);

    // Placing orders (PXMMetaTraderACTManager+Submit.cpp).
    using SubmitCompletion = std::function<void(const PXMResponseResult& result)>;
    using GotoRecorderBlock = std::function<void()>;
    // Posted after an order was accepted, user info {"symbolCode": the order's
    // symbol}, with "followOrderId" too when the order copies a master's.
    static constexpr const char* kSubmitOrderSuccessNotification = "kSubmitOrderSuccessNotification";
    // The server refused an order for want of margin.
    static constexpr int64_t kCodeNotEnoughMargin = 803;
    // Places the order for the current account, one at a time: a submit
    // while an order is on its way sends nothing, and the client never sends
    // an order again by itself. Signed out, without a usable account, with
    // an expired demo account or with less free margin than margin (both as
    // decimals) the order is not sent and the user is led on or told why;
    // with no capital known yet it is loaded first. A market order of
    // version "old" asks for confirmation unless quick opening is on; the
    // other versions, pending and copied orders go at once. The order record
    // is shared with the confirmation sheet, which keeps its price current.
    // The completion receives the answer of every order sent; gotoRecorder
    // runs when the user taps the success banner. autoFollow has no effect.
    void submit(const std::shared_ptr<PXMSubmitDTO>& order, const std::string& margin,
                const std::string& followOrderId, const std::optional<std::string>& userRedpackageIds,
                bool autoFollow, const std::string& version, const nlohmann::ordered_json& extra,
                const std::shared_ptr<ui::ViewController>& controller, SubmitCompletion completion,
                GotoRecorderBlock gotoRecorder);
    void submit(const std::shared_ptr<PXMSubmitDTO>& order, const std::string& margin,
                const std::string& followOrderId, bool autoFollow, const std::string& version,
                const std::shared_ptr<ui::ViewController>& controller, SubmitCompletion completion,
                GotoRecorderBlock gotoRecorder);
    void submit(const std::shared_ptr<PXMSubmitDTO>& order, const std::string& margin, bool autoFollow,
                const std::string& version, const std::shared_ptr<ui::ViewController>& controller,
                SubmitCompletion completion, GotoRecorderBlock gotoRecorder);
    // Whether the user may place an order now; otherwise leads to sign-in,
    // or to opening a live account when the current demo account expired.
    bool checkAndHandleEnableSubmit(const std::shared_ptr<ui::ViewController>& controller);
    // Whether an order is on its way (its capital check or its request).
    bool isSubmitting() const { return submitting_; }

    // PXMQuotationWebSocketDelegate overrides: every quote and exchange rate.
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;
    void socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) override;

private:
    friend class PXMMetaTraderACTManagerTestAccess;
    // Whether the capital's cached copy is written now or a little later.
    enum class CacheWrite { now, soon };

    PXMMetaTraderACTManager();

    void handleLoginStateChanged();
    void handleAppBecomeActive();
    std::optional<PXMMetaTraderAccountModel> accoutModelForLive(bool live) const;
    bool currentIsExpiredDemo() const;
    // Positions a quote or rate re-priced, with their places in positionArray_.
    struct Repriced {
        PositionList positions;
        std::vector<std::size_t> rows;
    };
    // Works the totals out and tells the delegates of the positions a quote
    // or rate re-priced, then of the capital. Without re-priced positions
    // every position's profit is counted again.
    void p_calcuteTotalProfit(CacheWrite write = CacheWrite::now, const Repriced* repriced = nullptr);
    void p_handlerTimer();
    // The refetch a quote beyond a stop loss or take profit asks for, paced.
    void refetchAfterCrossing();
    void p_addTimer();
    void p_removeTimer();
    void writeCapitalCache();
    void onAccountListAnswer(const PXMResponseResult& result, bool sendDelegate, const ResultCompletion& completion);
    void onCapitalAnswer(const PXMResponseResult& result, const CapitalCompletion& completion);
    void onPositionsAnswer(const PXMResponseResult& result, const PositionsCompletion& completion);
    void sendCapitalChanged();
    // A close the server took: the unread mark, and the position gone or smaller at once.
    void onCloseAnswer(const Position& position, const std::string& closedLots,
                         const std::optional<std::string>& closeOrderId,
                         const std::shared_ptr<ui::ViewController>& controller);
    // A close whose answer was lost: the check of the positions, and then the completion.
    void checkLostClose(const Position& position, const std::string& closedLots, const std::string& heldLots,
                        const std::shared_ptr<ui::ViewController>& controller, const CloseCompletion& completion);
    void sendPositionListChanged();
    // Submitting: the margin check once capital is known, the route to
    // sending, the request and its answer.
    struct SubmitRequest;
    void submitWithKnownCapital(const std::shared_ptr<SubmitRequest>& request);
    bool p_checkMargin(const std::string& margin, const std::shared_ptr<ui::ViewController>& controller);
    bool p_checkEnableQuickSubmit(const std::shared_ptr<SubmitRequest>& request);
    void sendSubmit(const std::shared_ptr<SubmitRequest>& request);
    void onSubmitAnswer(const std::shared_ptr<SubmitRequest>& request, const PXMResponseResult& result,
                          bool sameUser);
    // The success display, the refresh, the notice and the event of an order the server took.
    void onOrderPlaced(const SubmitRequest& request, const PXMResponseResult& result);
    // The answer was lost: learns from the server whether the order was placed.
    void checkLostSubmit(const std::shared_ptr<SubmitRequest>& request);
    void showSubmitSuccess(const SubmitRequest& request);
    void p_showInsufficientAmountAlertForLive(bool live, const std::shared_ptr<ui::ViewController>& controller);
    // Runs block once the capital request in flight, or one started now, has
    // answered (or was dropped by a reset).
    void whenCapitalAnswered(std::function<void()> block);
    void runCapitalWaiters();
    // Whether an answer to a request sent in the given sign-in generation still counts.
    bool isCurrent(uint64_t generation) const { return generation == generation_; }
    void setPositionArray(std::optional<PositionList> positions);

    std::vector<PXMMetaTraderAccountModel> accountList_;
    AccountListState accountListState_ = AccountListState::asking;
    std::optional<PXMKycInfoModel> kycInfo_;
    std::optional<PXMMetaTraderOpenACTInfoDTO> openInfo_;
    std::shared_ptr<PXMMetaTraderCapitalDTO> capitalModel_;
    std::optional<PositionList> positionArray_;
    // The positions of positionArray_ on each symbol, in list order: a quote
    // re-prices those of its symbol, and counts their profit again, without
    // a walk over all of them. Kept by setPositionArray, the one writer of
    // the list.
    std::unordered_map<std::string, Repriced> positionsBySymbol_;
    // The floating profit of positionArray_, kept up by the re-priced positions.
    PXMFloatingProfitTotal floatProfitTotal_;
    bool positionTask_ = false;
    bool positionsLoadFailed_ = false;
    bool capitalTask_ = false;
    // Waiting for the capital request in flight.
    std::vector<std::function<void()>> capitalWaiters_;
    // An order is on its way.
    bool submitting_ = false;
    // The order ids of the positions whose close is in flight.
    std::set<int64_t> closingOrderIds_;
    std::shared_ptr<core::Timer> timer_;
    std::shared_ptr<core::Timer> capitalCacheTimer_;
    // Runs for a second after each crossing's refetch; a crossing meanwhile
    // is remembered and refetched once it ends.
    std::shared_ptr<core::Timer> crossingPause_;
    bool crossedDuringPause_ = false;
    // Moves on at every reset, so that older answers are recognised and dropped.
    uint64_t generation_ = 0;
    core::MulticastDelegate<PXMMetaTraderACTManagerProtocol> delegates_;
    core::NotificationCenter::Token loginObserver_;
    core::NotificationCenter::Token activeObserver_;
};
