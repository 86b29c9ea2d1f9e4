#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryDTO.h"

#include "src/Util/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The month is the broker's (UTC in the bundled settings), never the device's.
TEST(PXMEnticeCashHistoryDTOTest, TheMonthIsTheBrokersWhateverZoneTheDeviceIsIn) {
    const struct {
        std::optional<std::string> statisticsDate;
        std::optional<std::string> month;
    } cases[] = {
        {"1677628800000", "2023-03"},  // 2023-03-01 00:00 UTC: February on the device
        {"1680307199999", "2023-03"},  // the month's last millisecond: April on a device east of UTC
        {"1677628800000.9", "2023-03"},
        {"  1677628800000", std::nullopt},
        {"1.6e12", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const char* zone : {"-05:00", "Asia/Tokyo", "UTC"}) {
        const ScopedTimeZone device(zone);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.statisticsDate.value_or("(none)"));
            PXMEnticeCashHistoryDTO month;
            month.statisticsDate = c.statisticsDate;
            EXPECT_EQ(month.u_yearMonth(), c.month);
        }
    }
}

}  // namespace
