/*
 * Serves the home screen's data for the test broker: configuration values, editable texts, notices
 * and hot symbols. Both the configuration and the text endpoint split the requested keys at commas
 * and take their values from the same function, but wrap them differently: one as an object by
 * key, the other as a list. The hot symbols combine the fixed market table with the live quote
 * feed and are built again for each request. The four handlers answer without looking at who is
 * signed in.
 */
#include "support/TestBrokerHome.h"

#include "support/TestBrokerMarkets.h"

#include "support/TestBroker.h"
#include "support/TestBrokerInvitee.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerUsers.h"
#include "support/TestMarketSymbols.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Splits at commas, so "a,b" gives "a" and "b". A missing or empty parameter gives an empty list,
// a trailing comma adds nothing, and a doubled comma yields an empty item.
std::vector<std::string> commaList(const std::optional<std::string>& text) {
    std::vector<std::string> items;
    std::string rest = text.value_or("");
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        // Without a comma the position is npos, and substr then takes all that is left as the last
        // item.
        items.push_back(rest.substr(0, comma));
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    return items;
}

std::string invitationRulesHtml(const std::string& key) {
    // A key that is neither of the first two gets the third heading, so a new rules key needs a
    // branch of its own here as well as in storedValue.
    const std::string heading = key == "inviterRewardRule"         ? "How invitation rewards work"
                                : key == "inviteSuccessText"       ? "Cash from your friends"
                                                                   : "How friends' cash is paid";
    // The amounts come from the same TestBrokerInvitee constants as the "inviteReward" item, so
    // the rules' words and the configured rewards agree.
    return "<p style=\"text-align:center\"><b>" + heading + "</b></p>"
           "<script>document.write('script ran')</script>"
           "<p>1. Your friend signs up with your code and verifies the identity: "
           "<span style=\"color:#FF902A\">$" + std::string(TestBrokerInvitee::kKycReward) + " cashback</span>.<br>"
           "2. Your friend makes the first deposit: you get " + TestBrokerInvitee::kFirstDepositRate +
           " of it as a cash bonus.</p>"
           "<img src=\"https://example.com/invite-banner.png\" alt=\"banner\">"
           "<p>Read the <a href=\"https://example.com/invite/terms\">full terms</a>.</p>";
}

// The value the broker stores for an item: JSON text, except the flag.
std::string storedValue(const std::string& key) {
    // The result is a string, so the client receives the text "true" and not a JSON boolean.
    if (key == "liveDisplaySwitch") return "true";
    // The referral rewards: the invitee's cashback for identity verification
    // and the inviter's share of the first deposit.
    if (key == "inviteReward") {
        // The object is dumped to text because every item is stored as a string: the client gets
        // JSON inside a JSON string and has to parse it a second time.
        return Json{{"inviteesKyc", TestBrokerInvitee::kKycReward}, {"inviteesFirstDeposit", TestBrokerInvitee::kFirstDepositRate}}
            .dump();
    }
    // The referral rules as the broker's editor writes them: HTML with a
    // script and a remote image (neither may run nor load in the client), a
    // coloured amount, a bold centred heading and a link to the full terms.
    if (key == "inviterRewardRule" || key == "inviteSuccessText" || key == "inviteSuccessRewardRule") {
        // The HTML goes out as it is, without a dump, so a client must not parse these three items
        // as JSON.
        return invitationRulesHtml(key);
    }
    // The cashback a copied order earns by its lots.
    if (key == "followerRewardRule") {
        // Neighbouring tiers share a bound: 0.1 ends the first and starts the second. The literal
        // is split in two, and the comma at the end of the first half separates two array entries.
        return R"([{"startVolume":0,"endVolume":0.1,"reward":1},{"startVolume":0.1,"endVolume":1,"reward":5},)"
               R"({"startVolume":1,"endVolume":10,"reward":20}])";
    }
    // The cashback rules of copying, as styled paragraphs.
    if (key == "followOrderPartRule") {
        // The type of each paragraph tells the client how to style it, and the array's order is
        // the reading order.
        return Json::array({{{"type", "title"}, {"text", "Copy cashback"}},
                            {{"type", "subTitle"}, {"text", "How much you earn"}},
                            {{"type", "body"}, {"text", "Each copied order earns cashback by its lots, paid once the order is closed."}}})
            .dump();
    }
    // The master ranking's rules, as styled paragraphs.
    if (key == "followOrderRule") {
        return Json::array({{{"type", "title"}, {"text", "Master ranking"}},
                            {{"type", "subTitle"}, {"text", "Who is ranked"}},
                            {{"type", "body"}, {"text", "Masters are ranked by the profit rate of their closed orders in the week or the month."}}})
            .dump();
    }
    // The daily profit ranking's rules, with the rewards by place as a table.
    if (key == "profitRankingRule") {
        // The content is a plain text in the first and last sections but an array of rows in the
        // middle one, so a reader has to check its JSON type first.
        return Json::array({{{"title", "How the ranking works"},
                             {"content", "Every day the traders with the highest closed profit of the day are ranked."}},
                            {{"title", "Table"},
                             {"content", Json::array({{{"ranking", "Places 1 to 3"}, {"reward", "$100 / $50 / $20"}},
                                                      {{"ranking", "Places 4 to 10"}, {"reward", "$5"}}})}},
                            {{"title", "When rewards are paid"}, {"content", "Rewards are paid the next day."}}})
            .dump();
    }
    if (key == "piggyBankRule") {
        // Bare sentences without a type or title, unlike the styled paragraphs of the copying
        // rules.
        return Json::array({"Part of every profit of your demo trading is saved in the piggy bank.",
                            "Open a live account to take the savings out.",
                            "Finished tasks add their rewards to the balance."})
            .dump();
    }
    // The seven texts of the trading bonus rules, by position.
    if (key == "bonusRule") {
        // The entries carry no keys, so inserting or moving one shifts the meaning of all that
        // follow.
        return Json::array({"Earn trading bonus with every lot you trade",
                            "Trading bonus is credited to your account for the lots you trade each month and for the help of your friends.",
                            "Redeem the bonus that has become redeemable: it is paid into your live account as cash.",
                            "Each month you can redeem a limited number of times. A bonus that is not redeemed before its expiry date lapses.",
                            "Lots are counted once an order is closed.",
                            "Bonus from friends' help counts when an invited friend trades.",
                            "The broker may change these rules; the rules shown here apply."})
            .dump();
    }
    if (key == "friendHelpRule") {
        return Json::array({"Invite friends to trade: every lot a friend trades helps you redeem more bonus.",
                            "A friend counts as helping once the friend's first order is closed.",
                            "The ranking lists the friends who helped most this month."})
            .dump();
    }
    if (key == "bonusTypeDesc") {
        // Looked up by the bonus type's name, so here the names matter and the order does not.
        return Json{{"cash", "A cash bonus is paid into your live account and can be traded with."},
                    {"cashBack", "Cashback returns part of your trading costs after the order is closed."}}
            .dump();
    }
    if (key == "openAccountLeverageText") {
        return Json{{"content", "Leverage multiplies both gains and losses: 1:100 moves 100 dollars for each dollar of margin."}}
            .dump();
    }
    // The fallback for any other key, so that no requested item comes back empty: "abc" gets the
    // title "Rules of abc" and two general sentences.
    return Json{{"title", "Rules of " + key}, {"items", Json::array({"Trade to take part.", "Rewards in USD."})}}
        .dump();
}

// Items the broker serves as texts; every other key is a configuration value.
bool isTextKey(const std::string& key) {
    // The configuration endpoint leaves these keys out, while the text endpoint does not consult
    // the list. A new text item therefore needs an entry here as well as a value in storedValue,
    // or it is served as configuration too.
    static const std::vector<std::string> texts = {
        "followOrderRule",   "profitRankingRule", "followOrderPartRule", "openAccountLeverageText",
        "bonusRule",         "friendHelpRule",    "bonusTypeDesc",       "inviterRewardRule",
        "inviteSuccessText", "inviteSuccessRewardRule", "piggyBankRule"};
    return std::find(texts.begin(), texts.end(), key) != texts.end();
}

// The three notices cover three cases for a client: a link to a page on the broker, a link into
// the app, and no link at all. They run from newest to oldest. The broker's address comes in
// through url, since it is not a constant here.
Json notices(const std::function<std::string(std::string_view)>& url) {
    return Json::array({{{"id", "N1"}, {"title", "Gold trading hours change on Friday"},
                         {"content", "Gold closes one hour earlier this Friday."}, {"link", url("/notice/1")},
                         {"time", "2026-12-18 08:00:00"}},
                        {{"id", "N2"}, {"title", "New: copy the best traders in one tap"},
                         {"content", "Follow a master from the home page."},
                         {"link", "vexlin://qzr/account/recharge"}, {"time", "2026-12-17 09:30:00"}},
                        {{"id", "N3"}, {"title", "Holiday schedule for indices"},
                         {"content", "US indices close early on 24 December."}, {"time", "2026-12-16 12:00:00"}}});
}

// The prices are the feed's current quote, as the markets' latest prices
// are, so that Home's figures are the quote detail's from the first frame.
Json hotTrades(TestBroker& broker) {
    Json list = Json::array();
    // Drives the heat, which is 3 minus the remainder by four: the seven symbols get 3, 2, 1, 0,
    // 3, 2, 1 if all are in the table.
    int index = 0;
    for (const char* code : TestBrokerHome::kHotSymbols) {
        const TestMarketSymbol* symbol = testMarketSymbol(code);
        // A code that the market table lacks is left out, and the heat pattern continues with the
        // next one as if it had not been there.
        if (!symbol) continue;
        // The markets' own previous close, so that Home's day change is the quote detail's.
        const int64_t previousClose = testPreviousClose(*symbol);
        const auto quote = broker.marketFeed().quote(code);
        // When the feed has no quote yet, the ask falls back to the table's bid plus spread and
        // the bid to the table's bid, so an entry has both prices either way.
        list.push_back({{"symbolCode", symbol->code},
                        {"desc", symbol->name},
                        {"categoryCode", symbol->category},
                        {"ask", quote ? quote->ask : testPriceText(symbol->bid + symbol->spread, symbol->scale)},
                        {"bid", quote ? quote->bid : testPriceText(symbol->bid, symbol->scale)},
                        {"yc", testPriceText(previousClose, symbol->scale)},
                        {"priceScale", symbol->scale},
                        {"hotLevel", 3 - index % 4},
                        {"buy", "62"},
                        {"sell", "38"},
                        {"selectKlineCache", TestBrokerMarkets::listMinuteLine(broker.marketFeed(), *symbol)}});
        ++index;
    }
    return list;
}

}  // namespace

void TestBrokerHome::serve(TestBroker& broker) {
    // The pop-up user must exist before a test can sign in with this e-mail address.
    broker.users().addUser(kPopupUserId, "Pia Popup", kPopupEmail, TestBrokerUsers::kSamplePassword);
    broker.on("GET", "/front/common/config", [](const TestBrokerRequest& request) {
        // Starting from an explicit object makes a request without usable keys answer {} rather
        // than null.
        Json config = Json::object();
        for (const auto& key : commaList(request.parameter("keys"))) {
            // Text keys are skipped silently: asking for "liveDisplaySwitch,bonusRule" returns the
            // first alone. A key named twice appears once.
            if (!isTextKey(key)) config[key] = storedValue(key);
        }
        return TestBroker::envelope(200, "success", config);
    });
    broker.on("GET", "/front/common/text", [](const TestBrokerRequest& request) {
        Json list = Json::array();
        for (const auto& key : commaList(request.parameter("keys"))) {
            // The list keeps the order of the request and repeats a key that was asked for twice.
            // Configuration keys are answered here as well.
            list.push_back({{"key", key}, {"value", storedValue(key)}});
        }
        return TestBroker::envelope(200, "success", {{"list", list}});
    });
    broker.on("GET", "/front/message/notice/index", [&broker](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", notices([&broker](std::string_view path) { return broker.url(path); }));
    });
    broker.on("GET", "/market/tradeIntelligence", [&broker](const TestBrokerRequest&) {
        // Built inside the handler, so each request sees the feed's quotes of that moment.
        return TestBroker::envelope(200, "success", hotTrades(broker));
    });
}
