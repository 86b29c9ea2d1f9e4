/*
 * Checks market alerts from the key strings of the server to the text on the screen. The manager
 * turns keys into numbers and back, the alert record builds its descriptions from them, the group
 * record makes alert records out of its raw JSON list, and the notification record lays out a
 * styled text. Expected texts are put together from BundleEx::localized, so the tests hold in
 * whichever language the strings are loaded.
 */
#include "Business/Quotation/DTO/PXMMarketWarningAllDTO.h"
#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"
#include "Business/Quotation/DTO/PXMMarketWarningNotificationDTO.h"
#include "Business/Quotation/Manager/PXMMarketWarningManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Network/PXMMarketWarningNetwork.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src/Util/ScopedTimeZone.h"
#include "ui/text/Utf16.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The same key goes through all three readers, so a row also shows what a reader does with a key
// meant for another one. "EVERY_ONCE" is 2 as a repeat, but as a comparison and a direction it
// falls to their default of 1. Matching is case-sensitive: "ge" gives 1, the value of LE, and not
// 0.
TEST(PXMMarketWarningManagerTest, ReadsKeysExactlyAndUnknownOnesAsTheirDefault) {
    struct Case {
        std::optional<std::string> key;
        uint64_t remind;
        uint64_t compare;
        uint64_t direction;
    };
    const Case cases[] = {
        {"ONLY_ONCE", 0, 1, 1}, {"DAY_ONCE", 1, 1, 1},   {"EVERY_ONCE", 2, 1, 1}, {"every_once", 0, 1, 1},
        {"GE", 0, 0, 1},        {"ge", 0, 1, 1},         {"LE", 0, 1, 1},         {"SELL", 0, 1, 0},
        {"sell", 0, 1, 1},      {"BUY", 0, 1, 1},        {"", 0, 1, 1},           {std::nullopt, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.value_or("(none)"));
        EXPECT_EQ(PXMMarketWarningManager::remindTypeWithKeyString(c.key), c.remind);
        EXPECT_EQ(PXMMarketWarningManager::compareTypeWithKeyString(c.key), c.compare);
        EXPECT_EQ(PXMMarketWarningManager::directionTypeWithKeyString(c.key), c.direction);
    }
    EXPECT_EQ(PXMMarketWarningManager::keyStringWithRemindType(2), "EVERY_ONCE");
    EXPECT_EQ(PXMMarketWarningManager::keyStringWithCompareType(1), "LE");
    EXPECT_EQ(PXMMarketWarningManager::keyStringWithDirectionType(0), "SELL");
    // The way back has no default: a number past the last key gives no string, where an unknown
    // key would have given a number.
    EXPECT_EQ(PXMMarketWarningManager::keyStringWithRemindType(3), std::nullopt);
    EXPECT_EQ(PXMMarketWarningManager::keyStringWithDirectionType(2), std::nullopt);
}

// The side picks Bid or Ask in the string key, SELL being the bid, and the comparison picks
// Increase for GE or Decrease for LE. The price text is appended after one space, digits
// untouched.
TEST(PXMMarketWarningDTOTest, DescribesEverySideAndConditionWithThePriceAsReceived) {
    struct Case {
        const char* direction;
        const char* compare;
        std::optional<std::string> price;
        const char* key;
        const char* priceText;
    };
    const Case cases[] = {
        {"SELL", "GE", "1.08456", "Deal_Warning_All_Bid_Increase", "1.08456"},
        {"SELL", "LE", "1.08456", "Deal_Warning_All_Bid_Decrease", "1.08456"},
        {"BUY", "GE", "1.2345", "Deal_Warning_All_Ask_Increase", "1.2345"},
        {"BUY", "LE", "1.2345", "Deal_Warning_All_Ask_Decrease", "1.2345"},
        // Not a plain decimal: shown as it came, never read as a number.
        {"BUY", "LE", "1e3", "Deal_Warning_All_Ask_Decrease", "1e3"},
        {"SELL", "GE", std::nullopt, "Deal_Warning_All_Bid_Increase", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + " " + c.compare);
        PXMMarketWarningDTO alert;
        alert.direction = c.direction;
        alert.compareOperator = c.compare;
        alert.price = c.price;
        // Without a price the space still follows the label, so the expected text ends in it.
        EXPECT_EQ(alert.u_description(), BundleEx::localized(c.key) + " " + c.priceText);
    }
    // An unknown repeat such as "weekly" reads as once, in line with the manager's default of 0
    // for a key it does not know.
    const struct {
        const char* type;
        const char* key;
    } repeats[] = {{"ONLY_ONCE", "Deal_Warning_Frequency_Once"},
                   {"DAY_ONCE", "Deal_Warning_Frequency_Per_Day"},
                   {"EVERY_ONCE", "Deal_Warning_Frequency_Every_Time"},
                   {"weekly", "Deal_Warning_Frequency_Once"}};
    for (const auto& repeat : repeats) {
        PXMMarketWarningDTO alert;
        alert.alarmType = repeat.type;
        EXPECT_EQ(alert.u_remindDescription(), BundleEx::localized(repeat.key)) << repeat.type;
    }
}

TEST(PXMMarketWarningDTOTest, ANewAlertWatchesTheBidAtOrAboveOnceAndIsOff) {
    const auto alert = PXMMarketWarningDTO::newWarningDefaultModel();
    EXPECT_EQ(alert->alarmType, "ONLY_ONCE");
    EXPECT_EQ(alert->direction, "SELL");
    EXPECT_EQ(alert->compareOperator, "GE");
    EXPECT_EQ(alert->u_direction(), PXMMarketWarningDirectionTypeSell);
    EXPECT_EQ(alert->u_compareOperator(), PXMMarketWarningCompareTypeGE);
    EXPECT_EQ(alert->u_alarmType(), PXMMarketWarningRemindTypeOnlyOnce);
    // The optional fields must hold no value at all; an empty string in one of them would fail
    // here.
    EXPECT_FALSE(alert->id || alert->symbolCode || alert->price);
    EXPECT_FALSE(alert->switchFlag);
}

// The raw list has three entries, one of them a plain string, which is passed over, so two alerts
// come out. The ids show both forms the JSON may take: the number 12 becomes the text "12". A
// switchFlag of "0" reads as off.
TEST(PXMMarketWarningAllDTOTest, MakesItsAlertsOnceAndKeepsWhatAScreenWritesBack) {
    auto group = PXMBaseDTO::modelWithJSON<PXMMarketWarningAllDTO>(Json::parse(R"({
        "askPrice": "2034.86", "bidPrice": "2034.56", "tickSize": "0.01",
        "marketAlarmList": [{"id": 12, "symbolCode": "XAUUSD", "price": "2500.00", "switchFlag": true},
                            "not an alert", {"id": "13", "symbolCode": "XAUUSD", "switchFlag": "0"}]})"));
    ASSERT_TRUE(group);
    auto& alerts = group->u_marketAlarmList();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0]->id, "12");
    EXPECT_TRUE(alerts[0]->switchFlag);
    EXPECT_FALSE(alerts[1]->switchFlag);
    EXPECT_EQ(group->u_symbolCode(), "XAUUSD");
    // The list is returned by reference and built on the first call alone. Erasing through the
    // reference must therefore still show on the next call; a list rebuilt from the JSON would
    // have two alerts again.
    alerts.erase(alerts.begin());
    EXPECT_EQ(group->u_marketAlarmList().size(), 1u);
    // The raw JSON list is left as it was decoded, so it and the alert records differ in length
    // from here on.
    EXPECT_EQ(group->marketAlarmList.size(), 3u);
    const auto symbol = group->toSymbolModel();
    EXPECT_EQ(symbol->symbolCode, "XAUUSD");
    EXPECT_EQ(symbol->ask, "2034.86");
    EXPECT_EQ(symbol->bid, "2034.56");
    EXPECT_EQ(symbol->tickSize, "0.01");
    EXPECT_FALSE(symbol->priceScale.has_value()) << "an alert group tells no digits: they are not known, not 0";

    // A group without alerts has nowhere to take a symbol code from and gives an empty string, in
    // the symbol model too.
    PXMMarketWarningAllDTO empty;
    EXPECT_TRUE(empty.u_marketAlarmList().empty());
    EXPECT_EQ(empty.u_symbolCode(), "");
    EXPECT_EQ(empty.toSymbolModel()->symbolCode, "");
}

// With no ids the parameter object is empty, without an "ids" key; this is not the same request as
// one with an empty "ids" text.
TEST(PXMMarketWarningNetworkTest, JoinsTheIdsOfADeleteAndLeavesThemOutWithoutAny) {
    EXPECT_EQ(PXMMarketWarningNetwork::deleteParameters({"12", "15"}), Json({{"ids", "12,15"}}));
    EXPECT_EQ(PXMMarketWarningNetwork::deleteParameters({"12"}), Json({{"ids", "12"}}));
    EXPECT_EQ(PXMMarketWarningNetwork::deleteParameters({}), Json::object());
}

TEST(PXMMarketWarningNotificationDTOTest, ShowsThePricesAtFiringTheConditionAndTheTimeInRunsOfTheirOwn) {
    // The time is shown in the local zone, so the zone is pinned. The 1000 in the JSON counts
    // milliseconds, one second into 1970, hence 00:00; read as seconds it would be 00:16.
    const ScopedTimeZone zone("UTC");
    auto fired = PXMBaseDTO::modelWithJSON<PXMMarketWarningNotificationDTO>(Json::parse(
        R"({"symbolCode":"EURUSD","bidPrice":"1.08456","askPrice":"1.08468","compareOperator":"LE",
            "direction":"SELL","price":"1.09","time":1000})"));
    ASSERT_TRUE(fired);
    const auto& text = fired->u_attr();
    const std::string bid = BundleEx::localized("Market_Bid") + ":";
    const std::string ask = BundleEx::localized("Market_Ask") + ":";
    const std::string condition = BundleEx::localized("Deal_Warning") + ":≤1.09\n";
    const std::string time = BundleEx::localized("Home_Genius_Filter_Time") + ":01-01 00:00";
    EXPECT_EQ(text.string(), bid + "1.08456  " + ask + "1.08468\n" + condition + time);
    const auto& theme = PXMThemeManager::sharedManager();
    const auto attributesOf = [&text](const std::string& piece) {
        // find counts UTF-8 bytes while the attributes are addressed in UTF-16 units. The sign "≤"
        // takes three bytes but one unit, so pieces after it would be looked up too far along
        // without the conversion.
        return text.attributesAt(ui::utf16::toUtf16Offset(text.string(), text.string().find(piece)));
    };
    // The label carries no colour of its own; the bid price beside it takes the rising colour and
    // the ask price the falling one.
    EXPECT_FALSE(attributesOf(bid).foregroundColor);
    EXPECT_EQ(attributesOf("1.08456").foregroundColor, theme.increasePriceColor);
    EXPECT_EQ(attributesOf("1.08468").foregroundColor, theme.decreasePriceColor);
    EXPECT_EQ(attributesOf(condition).foregroundColor, theme.titleColor);
    EXPECT_EQ(attributesOf(condition).font->pointSize(), 12);
    EXPECT_EQ(attributesOf(bid).font->pointSize(), 13);
    EXPECT_EQ(attributesOf(time).paragraphStyle->alignment, ui::TextAlignment::center);
    EXPECT_EQ(attributesOf(time).paragraphStyle->lineSpacing, 5);

    // A record with nothing but a comparison and a price still builds its text, so the check looks
    // for the condition line alone.
    PXMMarketWarningNotificationDTO above;
    above.compareOperator = "GE";
    above.price = "2";
    EXPECT_NE(above.u_attr().string().find(BundleEx::localized("Deal_Warning") + ":≥2\n"), std::string::npos);
}

}  // namespace
