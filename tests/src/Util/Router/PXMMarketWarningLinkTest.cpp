/*
 * Checks what is read from the query of a market alarm link: the fired alert from jsonParam and
 * the wish to open the detail from detailFlag. Each link is parsed once, and both readers work on
 * that same query.
 */
#include "Util/Router/PXMMarketWarningLink.h"

#include "core/Url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::optional<PXMURLQueryHelper::QueryDic> alarmQuery(const std::string& link) {
    return PXMURLQueryHelper::queryDicFromURL(core::Url::parse(link));
}

// The two answers are independent, as the last case shows with a detail but no alert. %5B1%2C2%5D
// decodes to [1,2], which like 12 is valid JSON but not an object, so neither gives an alert.
TEST(PXMMarketWarningLinkTest, TakesTheFiredAlertOnlyFromAJsonObjectAndTheDetailOnlyFromFlagOne) {
    struct Case {
        const char* link;
        bool alert;
        bool detail;
    };
    // The first case must keep its bidPrice, since the check after the loop reads it from there.
    const Case cases[] = {
        {"vexlin://qzr/market/alarm/detail?jsonParam=%7B%22symbolCode%22%3A%22EURUSD%22%2C%22bidPrice%22%3A%221.08456%22%7D",
         true, false},
        {"vexlin://qzr/market/alarm/detail?jsonParam=%7B%22symbolCode%22%3A%22EURUSD%22%7D&detailFlag=1", true, true},
        {"vexlin://qzr/market/alarm/detail?jsonParam=%7B%22symbolCode%22%3A%22EURUSD%22%7D&detailFlag=0", true, false},
        {"vexlin://qzr/market/alarm/detail?jsonParam=%7B%22symbolCode%22%3A%22EURUSD%22%7D&detailFlag=yes", true, false},
        {"vexlin://qzr/market/alarm/detail?jsonParam=%7Bnot%20json", false, false},
        {"vexlin://qzr/market/alarm/detail?jsonParam=%5B1%2C2%5D", false, false},
        {"vexlin://qzr/market/alarm/detail?jsonParam=12", false, false},
        {"vexlin://qzr/market/alarm/detail?detailFlag=1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const auto query = alarmQuery(c.link);
        ASSERT_TRUE(query);
        EXPECT_EQ(PXMMarketWarningLink::firedAlertObject(*query).has_value(), c.alert);
        EXPECT_EQ(PXMMarketWarningLink::opensDetail(*query), c.detail);
    }
    const auto query = alarmQuery(cases[0].link);
    // The price is compared as text, with all its decimals as the link wrote them.
    EXPECT_EQ((*PXMMarketWarningLink::firedAlertObject(*query))["bidPrice"], "1.08456");
}

}  // namespace
