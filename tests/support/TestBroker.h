#pragma once

#include "support/TestAnswer.h"
#include "support/TestBrokerAlarms.h"
#include "support/TestBrokerCalendar.h"
#include "support/TestBodyDecipher.h"
#include "support/TestBrokerAccountDeletion.h"
#include "support/TestBrokerAccountOpening.h"
#include "support/TestBrokerCards.h"
#include "support/TestBrokerBonus.h"
#include "support/TestBrokerCoupons.h"
#include "support/TestBrokerCrypto.h"
#include "support/TestBrokerRemittance.h"
#include "support/TestBrokerAgent.h"
#include "support/TestBrokerDeposit.h"
#include "support/TestBrokerDepositOffer.h"
#include "support/TestBrokerLive.h"
#include "support/TestBrokerMarkets.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerTrading.h"
#include "support/TestBrokerUsers.h"
#include "support/TestBrokerOutsideProviders.h"
#include "support/TestBrokerOwnAccount.h"
#include "support/TestBrokerWithdrawal.h"
#include "support/TestMarketFeed.h"
#include "support/TestStompServer.h"
#include "support/TestServer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The broker's API on a loopback port, for tests and for trying the client:
// it deciphers the "data" of "POST" and "PUT" bodies with the deployment's key
// table, answers in the envelope {"code", "msg", "data"} (paged data as
// {"list", "haveNext"}), and serves the common endpoints with sample answers.
// A test replaces any endpoint's answer with on(): envelope codes such as 402
// and 540, answers that are not JSON, HTTP errors, slow answers.
class TestBroker {
public:
    using Handler = std::function<TestAnswer(const TestBrokerRequest&)>;

    // Listens on port (0: a free one) and deciphers with keyTable (24 bytes).
    explicit TestBroker(std::string keyTable, uint16_t port = 0);

    uint16_t port() const { return server_.port(); }
    // The API base, "http://127.0.0.1:PORT", followed by path.
    std::string url(std::string_view path = "") const;

    // Answers method requests to path (leading "/", no query) with handler.
    void on(const std::string& method, const std::string& path, Handler handler);
    // The handler that answers method requests to path; none when none does.
    Handler handler(const std::string& method, const std::string& path) const;
    // Answers requests that are not the app's API (an outside provider's
    // pages and endpoints): read as they came, neither enciphered nor
    // answered in the envelope, and not among requests().
    void onOutside(const std::string& method, const std::string& path, TestServer::Responder responder);
    // Back to the sample answers and switch states, with no request recorded
    // and every scripted answer gone.
    void reset();

    // An answer in the envelope; slow when delayMs is positive.
    static TestAnswer envelope(int64_t code, const std::string& msg, nlohmann::ordered_json data = nullptr,
                               int64_t delayMs = 0);
    static nlohmann::ordered_json paged(nlohmann::ordered_json list, bool haveNext);
    // Page pageNo (from 1) of pageSize records in the order given; a page
    // number or size below 1 counts as 1.
    static nlohmann::ordered_json pageInOrder(const nlohmann::ordered_json& records, int64_t pageNo, int64_t pageSize);
    // The page of records (oldest first) that request's "pageNo" and
    // "pageSize" name, newest first; defaultPageSize when it names no size.
    static nlohmann::ordered_json newestFirstPage(const nlohmann::ordered_json& records,
                                                  const TestBrokerRequest& request, int64_t defaultPageSize);

    // Whether the user switch of the server key is on now.
    bool switchEnabled(const std::string& key) const;
    // Turns the user switch of the server key on or off, as a change made
    // earlier (on another device) would have left it.
    void setSwitchEnabled(const std::string& key, bool enabled) { switches_[key] = enabled; }
    // Changes of the user switch of the server key are refused with code and
    // message from now on (until reset), and the switch keeps its state.
    void refuseSwitchChanges(const std::string& key, int64_t code, const std::string& message);

    // Every API request in order of arrival.
    const std::vector<TestBrokerRequest>& requests() const { return requests_; }
    // The last request to path; nullptr when none came.
    const TestBrokerRequest* lastRequest(std::string_view path) const;
    // The bytes of every uploaded file by the address the broker gave it.
    const std::map<std::string, std::string>& uploadedFiles() const { return uploadedFiles_; }

    // The accounts and sessions: tests issue tokens here.
    TestBrokerUsers& users() { return users_; }
    // The market data and the users' watchlists.
    TestBrokerMarkets& markets() { return markets_; }
    // The coupons of every user and their claims.
    TestBrokerCoupons& coupons() { return coupons_; }
    // The trading bonus of every user and their redemptions.
    TestBrokerBonus& bonus() { return bonus_; }
    // The trading accounts, orders and closes of every user.
    TestBrokerTrading& trading() { return trading_; }
    // The deposit channels, payment pages and deposit orders.
    TestBrokerDeposit& deposit() { return deposit_; }
    TestBrokerAgent& agent() { return agent_; }
    // The first-deposit or limited-time deposit offer.
    TestBrokerDepositOffer& depositOffer() { return depositOffer_; }
    // The saved bank cards and card payments.
    TestBrokerCards& cards() { return cards_; }
    // The USDT deposit orders.
    TestBrokerCrypto& crypto() { return crypto_; }
    // The bank-transfer deposit orders and the crypto networks.
    TestBrokerRemittance& remittance() { return remittance_; }
    // The e-mail binding, leverages and identity verification of account opening.
    TestBrokerAccountOpening& accountOpening() { return accountOpening_; }
    TestBrokerAccountDeletion& accountDeletion() { return accountDeletion_; }
    // The withdrawal channels, the withdrawals and the withdrawal accounts.
    TestBrokerWithdrawal& withdrawal() { return withdrawal_; }
    // The users' own withdrawal accounts, their banks and regions.
    TestBrokerOwnAccount& ownAccount() { return ownAccount_; }
    TestBrokerOutsideProviders& outsideProviders() { return outsideProviders_; }
    // The users' price alerts and the pushes of those that fired.
    TestBrokerAlarms& alarms() { return alarms_; }
    // The economic calendar and the users' reminders on it.
    TestBrokerCalendar& calendar() { return calendar_; }

    // The STOMP feed on "/webSocket/market" and its random-walk quotes.
    TestStompServer& market() { return market_; }
    TestMarketFeed& marketFeed() { return marketFeed_; }
    // The live streams, and their chat's own STOMP server on "/webSocket/im".
    TestBrokerLive& live() { return live_; }
    TestStompServer& chat() { return chat_; }

    // The sample data of the profit posts, one page at a time.
    static constexpr int kSampleProfitPostCount = 45;
    // The service desk's channels ("/front/common/support"): a phone, an
    // e-mail, the live chat, the agent (a "whatsapp://" app link and a web
    // page), the official group, LINE with a reward of 5, WhatsApp with only a
    // web page, an unknown kind and an element that is no object.
    static constexpr const char* kServicePhone = "852-12345678";
    static constexpr const char* kServiceEmail = "support@vexlin.test";
    static constexpr std::size_t kServiceChannelObjects = 8;

private:
    TestBrokerRequest read(const RecordedRequest& recorded) const;
    void readEnciphered(TestBrokerRequest& request, const std::string& data, const std::string& stamp,
                        bool jsonPlainText) const;
    // Answers the sample pictures' addresses; they stay through reset().
    void servePictures();
    void serveCommonEndpoints();
    void serveSwitches();
    TestAnswer profitPosts(const TestBrokerRequest& request) const;
    TestAnswer upload(const TestBrokerRequest& request);

    TestAnswer answer(const std::string& method, const std::string& path, const RecordedRequest& recorded);

    TestServer server_;
    TestBodyDecipher decipher_;
    std::map<std::pair<std::string, std::string>, Handler> handlers_;
    std::vector<TestBrokerRequest> requests_;
    std::map<std::string, bool> switches_;
    std::map<std::string, std::pair<int64_t, std::string>> switchRefusals_;
    std::map<std::string, std::string> uploadedFiles_;
    TestBrokerUsers users_;
    TestBrokerMarkets markets_;
    TestBrokerTrading trading_;
    TestBrokerCoupons coupons_;
    TestBrokerBonus bonus_;
    TestBrokerDeposit deposit_;
    TestBrokerAgent agent_;
    TestBrokerDepositOffer depositOffer_;
    TestBrokerCards cards_;
    TestBrokerCrypto crypto_;
    TestBrokerRemittance remittance_;
    TestBrokerAccountOpening accountOpening_;
    TestBrokerAccountDeletion accountDeletion_;
    TestBrokerWithdrawal withdrawal_;
    TestBrokerOwnAccount ownAccount_;
    TestBrokerOutsideProviders outsideProviders_;
    TestBrokerAlarms alarms_;
    TestBrokerCalendar calendar_;
    TestStompServer market_;
    TestMarketFeed marketFeed_;
    TestStompServer chat_;
    TestBrokerLive live_;
};
