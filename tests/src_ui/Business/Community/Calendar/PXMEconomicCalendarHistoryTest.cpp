/*
 * Checks how an economic calendar record becomes text and colour, both in a history row and in the
 * detail header. Records are built from small JSON objects, so a key left out stands for a value
 * the record lacks; the record then goes to a cell or header whose labels are read back. Tests
 * that compare times pin the zone to Berlin first, because the expected strings are local times.
 * The screen size is shared state that the scaling test changes and the fixture puts back.
 */
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailHD.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarHistoryCL.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Extension/UIScreen+Scaled.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src/Util/ScopedTimeZone.h"
#include "ui/controls/Label.h"
#include "ui/window/Screen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// 8 March 2024, 13:30 in Berlin.
constexpr double kReleaseMs = 1'709'901'000'000;

class PXMEconomicCalendarHistoryTest : public ::testing::Test {
protected:
    // Undoes setPortraitSize, which acts on the one main screen and would otherwise carry over
    // into later tests.
    void TearDown() override { ui::Screen::main().restoreDefaults(); }

    // The parse result is dereferenced straight away, so the JSON passed in has to be valid for
    // the DTO.
    static std::shared_ptr<PXMEconomicCalendarListDTO> release(const Json& json) {
        return std::make_shared<PXMEconomicCalendarListDTO>(
            *PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(json));
    }
    static std::shared_ptr<PXMEconomicCalendarHistoryCL> cell() {
        return PXMBaseTVCL::create<PXMEconomicCalendarHistoryCL>(ui::TableViewCellStyle::standard, "history");
    }
};

TEST_F(PXMEconomicCalendarHistoryTest, DesignLengthsShrinkOnlyOnNarrowScreens) {
    struct Case {
        ui::Size screen;
        double length;
        double scaled;
    };
    // The factor is the shorter side over 375, capped at 1: 12 * 320 / 375 = 10.24. The last
    // screen is 896 wide but 414 on its shorter side, so 13 stays 13.
    const Case cases[] = {
        {{320, 568}, 12, 10.24}, {{320, 568}, 48, 40.96}, {{375, 812}, 12, 12},
        {{414, 896}, 92, 92},    {{896, 414}, 13, 13},
    };
    for (const auto& c : cases) {
        ui::Screen::main().setPortraitSize(c.screen);
        EXPECT_NEAR(zt_shorterSideScaled(c.length), c.scaled, 1e-9) << c.screen.width << " " << c.length;
    }
}

TEST_F(PXMEconomicCalendarHistoryTest, ARowShowsTheReleaseWithTwoDigitYearsAndDashesForMissingValues) {
    ScopedTimeZone berlin("Europe/Berlin");
    const auto row = cell();
    row->setIndex(1);
    // The shown text comes from actualOriginal, while the colour compares the numbers: 3.1 is
    // above 2.9, so it is the rising colour. The time is 12:30 UTC, one hour behind Berlin in
    // early March.
    row->setModel(release({{"eventTime", kReleaseMs}, {"actualOriginal", "3.1%"}, {"actualNum", "3.1"},
                           {"previousNum", "2.9"}, {"forecastOriginal", ""}}));
    EXPECT_EQ(row->timeLabel()->text(), "24-03-08 13:30");
    EXPECT_EQ(row->actualLabel()->text(), "3.1%");
    EXPECT_EQ(row->actualLabel()->textColor(), PXMThemeManager::sharedManager().increasePriceColor);

    // A reused row takes the next record's colour and dashes.
    row->setModel(release({{"eventTime", kReleaseMs}}));
    EXPECT_EQ(row->actualLabel()->text(), "--");
    EXPECT_EQ(row->actualLabel()->textColor(), PXMThemeManager::sharedManager().titleColor);
}

TEST_F(PXMEconomicCalendarHistoryTest, AReleasePublishedWithoutAFigureShowsDashesInTheNeutralColour) {
    const auto row = cell();
    // The word null sent as a string counts as missing, in small or capital letters. It must not
    // be compared with the previous 180 either, or the dashes would take a rising or falling
    // colour.
    row->setModel(release({{"actualOriginal", "null"}, {"actualNum", "null"}, {"previousOriginal", "180K"},
                           {"previousNum", "180"}, {"forecastOriginal", "NULL"}}));
    EXPECT_EQ(row->actualLabel()->text(), "--");
    EXPECT_EQ(row->actualLabel()->textColor(), PXMThemeManager::sharedManager().titleColor);
    EXPECT_EQ(row->forecastLabel()->text(), "--");
    EXPECT_EQ(row->previousLabel()->text(), "180K");
}

TEST_F(PXMEconomicCalendarHistoryTest, TheHeaderSaysWhetherTheEventIsStillToCome) {
    ScopedTimeZone berlin("Europe/Berlin");
    const auto event = release({{"eventTime", kReleaseMs}});
    const int64_t release = static_cast<int64_t>(kReleaseMs);
    // The instant of release already counts as past, so it reads the same as one millisecond
    // later. One millisecond earlier the text differs, yet still contains the same date and time.
    EXPECT_EQ(PXMEconomicCalendarDetailHD::p_handleEventTime(*event, release), "03-08 13:30");
    EXPECT_EQ(PXMEconomicCalendarDetailHD::p_handleEventTime(*event, release + 1), "03-08 13:30");
    EXPECT_NE(PXMEconomicCalendarDetailHD::p_handleEventTime(*event, release - 1),
              PXMEconomicCalendarDetailHD::p_handleEventTime(*event, release));
    EXPECT_NE(PXMEconomicCalendarDetailHD::p_handleEventTime(*event, release - 1).find("03-08 13:30"),
              std::string::npos);
}

TEST_F(PXMEconomicCalendarHistoryTest, TheHeaderTilesComeFromTheEventRecordWithDashes) {
    // 1.2 is below the previous 1.5, so the tile takes the falling colour. The record has no name,
    // and the title then stays empty instead of showing dashes.
    const auto event = release({{"actualOriginal", "1.2%"}, {"actualNum", "1.2"}, {"previousNum", "1.5"}});
    const auto header = PXMEconomicCalendarDetailHD::initWithModel(nullptr, event);
    EXPECT_EQ(header->titleLabel()->text(), "");
    EXPECT_EQ(header->actualView()->titleLabel()->text(), "1.2%");
    EXPECT_EQ(header->actualView()->titleLabel()->textColor(), PXMThemeManager::sharedManager().decreasePriceColor);
    EXPECT_EQ(header->actualView()->valueLabel()->text(), BundleEx::localized("Calendar_Current_Value"));
    EXPECT_GT(header->frame().size.height, 0);
}

}  // namespace
