/*
 * Hands raw message bodies to PXMMarketSocket through its test access and compares what the
 * listeners hear with the expected log lines. A body is decoded, its prices are checked for form
 * and order and against the last good price, and only then is it told to the listeners in turn. A
 * body that fails on the way reaches none of them. Other tests check the topic names the feed
 * builds from its group, and how listeners are added, dropped and removed.
 */
#include "Util/Socket/PXMMarketSocket.h"

#include "support/PXMMarketSocketTestAccess.h"
#include "support/QuoteListenerLog.h"

#include "core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A group of nullopt means that updateGroup is not called at all, while "" means it is called with
// an empty group. Both must lead to the topics without a group part.
struct TopicCase {
    std::optional<std::string> group;
    std::optional<std::string> category;
    std::optional<std::string> symbol;
    std::string quoteTopic;
    std::string rateTopic;
};

class PXMMarketSocketTopicCases : public ::testing::TestWithParam<TopicCase> {};

TEST_P(PXMMarketSocketTopicCases, BuildsTheTopicsOfTheGroup) {
    const auto feed = PXMMarketSocketTestAccess::create();
    if (GetParam().group) feed->updateGroup(GetParam().group);
    EXPECT_EQ(feed->latestQuotationTopicWithCategoryCode(GetParam().category, GetParam().symbol), GetParam().quoteTopic);
    EXPECT_EQ(feed->rateTopic(), GetParam().rateTopic);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, PXMMarketSocketTopicCases,
    ::testing::Values(
        TopicCase{std::nullopt, std::nullopt, std::nullopt, "/topic/latest_quotation/*.*", "/topic/exchange_rate/*"},
        TopicCase{"", "FOREX", "EURUSD", "/topic/latest_quotation/FOREX.EURUSD", "/topic/exchange_rate/*"},
        TopicCase{std::nullopt, "METALS", std::nullopt, "/topic/latest_quotation/METALS.*", "/topic/exchange_rate/*"},
        TopicCase{"g7", std::nullopt, std::nullopt, "/topic/latest_quotation/group/g7/*.*",
                  "/topic/exchange_rate/group/g7/*"},
        TopicCase{"g7", std::nullopt, "XAUUSD", "/topic/latest_quotation/group/g7/*.XAUUSD",
                  "/topic/exchange_rate/group/g7/*"}));

// A feed has no group in two ways: nullopt before the first update, and an empty text after an
// update with nullopt. Code that asks for the current group has to treat both as no group.
TEST(PXMMarketSocketTest, TheGroupStartsUnsetAndNoneMeansNoGroup) {
    const auto feed = PXMMarketSocketTestAccess::create();
    EXPECT_EQ(feed->currentGroupId(), std::nullopt);
    feed->updateGroup("g7");
    EXPECT_EQ(feed->currentGroupId(), "g7");
    feed->updateGroup(std::nullopt);
    EXPECT_EQ(feed->currentGroupId(), "");
    EXPECT_EQ(feed->rateTopic(), "/topic/exchange_rate/*");
}

// An empty heard list says two things at once: no listener is told, and one warning is logged.
struct BodyCase {
    // Also becomes the test's name, so it must be unique and made of letters and digits only, as
    // GoogleTest requires.
    const char* name;
    bool rate;
    std::string body;
    std::vector<std::string> heard;
};

class PXMMarketSocketBodyCases : public ::testing::TestWithParam<BodyCase> {};

TEST_P(PXMMarketSocketBodyCases, DecodesOrDropsTheMessage) {
    const auto feed = PXMMarketSocketTestAccess::create();
    std::vector<std::string> log;
    // The test keeps the listener alive itself, as the feed does not own its listeners.
    const auto listener = std::make_shared<QuoteListenerLog>("L", log);
    feed->addDelegate(listener);
    std::vector<std::string> warnings;
    // Only the tags of warnings are kept, so the check does not depend on the wording of the
    // message.
    core::Log::setSink([&warnings](core::LogLevel level, std::string_view tag, std::string_view) {
        if (level == core::LogLevel::Warning) warnings.emplace_back(tag);
    });
    if (GetParam().rate) {
        PXMMarketSocketTestAccess::receiveRate(*feed, GetParam().body);
    } else {
        PXMMarketSocketTestAccess::receiveQuotation(*feed, GetParam().body);
    }
    // The sink refers to a local vector and is shared by the whole process, so it is removed
    // before the results are looked at.
    core::Log::setSink({});
    EXPECT_EQ(log, GetParam().heard);
    // A message dropped is told (and counted) once; one passed on is not.
    const std::vector<std::string> told =
        GetParam().heard.empty() ? std::vector<std::string>{"market-socket"} : std::vector<std::string>{};
    // Comparing whole lists also catches a message that is warned about twice.
    EXPECT_EQ(warnings, told);
}

// Prices reach the listener as the text that came, so "2341.80" keeps its zero, and a missing time
// becomes 0. An ask equal to its bid passes. The pair that differs only in its last digit needs an
// exact decimal comparison: a double holds about 17 digits, would see two equal numbers and let
// the quote through. Length alone is no fault, since 100 nines are held while 197 digits are too
// many.
INSTANTIATE_TEST_SUITE_P(
    Bodies, PXMMarketSocketBodyCases,
    ::testing::Values(
        BodyCase{"Quote", false, R"({"s":"EURUSD","t":1767225600000,"a":"1.08535","b":"1.08523"})",
                 {"L quote EURUSD 1.08535/1.08523 @1767225600000"}},
        BodyCase{"QuoteKeepsTrailingZeros", false, R"({"s":"XAUUSD","t":5,"a":"2341.80","b":"2341.50"})",
                 {"L quote XAUUSD 2341.80/2341.50 @5"}},
        BodyCase{"QuoteWithoutTime", false, R"({"s":"US30","a":"38925.2","b":"38923.2"})",
                 {"L quote US30 38925.2/38923.2 @0"}},
        BodyCase{"NotJson", false, "EURUSD 1.1 1.2", {}},
        BodyCase{"JsonArray", false, R"([{"s":"EURUSD","a":"1.1","b":"1.0"}])", {}},
        BodyCase{"NoSymbol", false, R"({"t":1,"a":"1.1","b":"1.0"})", {}},
        BodyCase{"EmptySymbol", false, R"({"s":"","a":"1.1","b":"1.0"})", {}},
        BodyCase{"AskNotDecimal", false, R"({"s":"EURUSD","a":"1.1x","b":"1.0"})", {}},
        BodyCase{"BidNotANumber", false, R"({"s":"EURUSD","a":"1.1","b":"NaN"})", {}},
        BodyCase{"BidMissing", false, R"({"s":"EURUSD","a":"1.1"})", {}},
        BodyCase{"AskAnObject", false, R"({"s":"EURUSD","a":{"v":1},"b":"1.0"})", {}},
        // A plain decimal too large for the decimal type is no price either.
        BodyCase{"BidTooLargeToHold", false,
                 R"({"s":"EURUSD","a":"1.1","b":")" + std::string(196, '6') + R"(0.0"})", {}},
        BodyCase{"AskLargeButHeld", false, R"({"s":"US30","a":")" + std::string(100, '9') + R"(","b":"1"})",
                 {"L quote US30 " + std::string(100, '9') + "/1 @0"}},
        // No market quotes a price of zero or below, with a sign or a bare
        // point, or an ask below its bid: such a quote would value every
        // position on the symbol at it.
        BodyCase{"AskEqualToBid", false, R"({"s":"EURUSD","a":"1.08000","b":"1.08000"})",
                 {"L quote EURUSD 1.08000/1.08000 @0"}},
        BodyCase{"PricesNegative", false, R"({"s":"EURUSD","a":"-1.07990","b":"-1.08000"})", {}},
        BodyCase{"BidNegative", false, R"({"s":"EURUSD","a":"1.07990","b":"-1.08000"})", {}},
        BodyCase{"PricesZero", false, R"({"s":"EURUSD","a":"0","b":"0.00000"})", {}},
        BodyCase{"AskZero", false, R"({"s":"EURUSD","a":"0.0","b":"1.08000"})", {}},
        BodyCase{"BidWithoutLeadingDigit", false, R"({"s":"EURUSD","a":"1.08010","b":".5"})", {}},
        BodyCase{"AskWithPlusSign", false, R"({"s":"EURUSD","a":"+1.0846","b":"1.0845"})", {}},
        BodyCase{"BidEndingInPoint", false, R"({"s":"US30","a":"38925.2","b":"38923."})", {}},
        BodyCase{"AskBelowBid", false, R"({"s":"EURUSD","a":"1.08000","b":"1.08010"})", {}},
        BodyCase{"AskBelowBidByOneInTheLastOfManyDigits", false,
                 R"({"s":"EURUSD","a":"1.0800000000000000000000000000000000000","b":"1.0800000000000000000000000000000000001"})",
                 {}},
        BodyCase{"Rate", true, R"({"c":"JPY","a":"0.00662","b":"0.00661"})", {"L rate JPY 0.00662/0.00661"}},
        BodyCase{"RateWithoutCurrency", true, R"({"a":"0.00662","b":"0.00661"})", {}},
        BodyCase{"RateNotDecimal", true, R"({"c":"JPY","a":"","b":"0.00661"})", {}},
        BodyCase{"RateTooLargeToHold", true,
                 R"({"c":"JPY","a":"0.00662","b":")" + std::string(197, '6') + R"("})", {}},
        BodyCase{"RateNotAnObject", true, R"("JPY")", {}},
        BodyCase{"RateZero", true, R"({"c":"JPY","a":"0.00662","b":"0"})", {}},
        BodyCase{"RateNegative", true, R"({"c":"JPY","a":"-0.00661","b":"-0.00662"})", {}},
        BodyCase{"RateAskBelowBid", true, R"({"c":"JPY","a":"0.00660","b":"0.00661"})", {}}),
    [](const ::testing::TestParamInfo<BodyCase>& each) { return std::string(each.param.name); });

// A listener that hears only quotes.
class QuotesOnly : public PXMQuotationWebSocketDelegate {
public:
    // The log is held by reference and must outlive the listener. Only the quote callback is
    // overridden, so a rate leaves no line.
    explicit QuotesOnly(std::vector<std::string>& log) : log_(log) {}
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override { log_.push_back("Q " + quote.s); }

private:
    std::vector<std::string>& log_;
};

TEST(PXMMarketSocketTest, TellsEveryLivingListenerInTheOrderAdded) {
    const auto feed = PXMMarketSocketTestAccess::create();
    std::vector<std::string> log;
    const auto first = std::make_shared<QuoteListenerLog>("A", log);
    const auto quotesOnly = std::make_shared<QuotesOnly>(log);
    auto gone = std::make_shared<QuoteListenerLog>("gone", log);
    feed->addDelegate(first);
    feed->addDelegate(gone);
    feed->addDelegate(quotesOnly);
    // A second add of the same listener must not make it hear things twice, and adding null must
    // do nothing.
    feed->addDelegate(first);
    feed->addDelegate(nullptr);
    // Releases the last owner while the listener is still on the feed's list. The feed must skip
    // it from then on, without being told to remove it.
    gone.reset();

    PXMMarketSocketTestAccess::receiveQuotation(*feed, R"({"s":"EURUSD","t":1,"a":"1.2","b":"1.1"})");
    PXMMarketSocketTestAccess::receiveRate(*feed, R"({"c":"EUR","a":"1.2","b":"1.1"})");
    // A comes before Q because it was added first, and its single quote line shows that the second
    // add had no effect. The rate is heard by A alone.
    EXPECT_EQ(log, (std::vector<std::string>{"A quote EURUSD 1.2/1.1 @1", "Q EURUSD", "A rate EUR 1.2/1.1"}));

    log.clear();
    // One removal is enough although the listener was added twice, and removing null leaves the
    // others in place.
    feed->removeDelegate(first.get());
    feed->removeDelegate(nullptr);
    PXMMarketSocketTestAccess::receiveQuotation(*feed, R"({"s":"GBPUSD","t":1,"a":"1.3","b":"1.2"})");
    EXPECT_EQ(log, std::vector<std::string>{"Q GBPUSD"});
}

// A well-formed quote or rate that no market moves to in one tick never
// reaches a listener; the next good one does.
TEST(PXMMarketSocketTest, APriceThatDepartsFromTheLastGoodOneIsDropped) {
    const auto feed = PXMMarketSocketTestAccess::create();
    std::vector<std::string> log;
    const auto listener = std::make_shared<QuoteListenerLog>("A", log);
    feed->addDelegate(listener);
    // Forty digits still fit the decimal type, and the ask equals the bid, so this body passes the
    // checks on form and order. It is dropped for its distance from 1.08212.
    const std::string forty = "1234567890123456789012345678901234567890";
    // Of the four quotes only those with times 1 and 4 are heard. The last is compared with the
    // first, as the two dropped between them leave no trace in what counts as good.
    for (const std::string& body : {std::string(R"({"s":"EURUSD","t":1,"a":"1.08212","b":"1.08210"})"),
                                    R"({"s":"EURUSD","t":2,"a":")" + forty + R"(","b":")" + forty + R"("})",
                                    std::string(R"({"s":"EURUSD","t":3,"a":"0.000002","b":"0.000001"})"),
                                    std::string(R"({"s":"EURUSD","t":4,"a":"1.08214","b":"1.08212"})")}) {
        PXMMarketSocketTestAccess::receiveQuotation(*feed, body);
    }
    // Rates go through the same check under their own currency: 0.0000001 is dropped after
    // 0.00667, and 0.00668 is taken again.
    for (const char* body : {R"({"c":"JPY","a":"0.00667","b":"0.00666"})", R"({"c":"JPY","a":"0.0000001","b":"0.0000001"})",
                             R"({"c":"JPY","a":"0.00668","b":"0.00667"})"}) {
        PXMMarketSocketTestAccess::receiveRate(*feed, body);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"A quote EURUSD 1.08212/1.08210 @1", "A quote EURUSD 1.08214/1.08212 @4",
                                             "A rate JPY 0.00667/0.00666", "A rate JPY 0.00668/0.00667"}));
}

}  // namespace
