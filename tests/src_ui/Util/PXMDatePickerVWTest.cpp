/*
 * Drives a date picker sheet through its setters and through real drags and taps, and checks the
 * text it shows, the dates it reports and the words on it. Reports arrive through resultBlock,
 * which the fixture collects in told, so a test can count them as well as read the last one. Tests
 * that touch the sheet must first show it, let its animation pass and lay out the window, because
 * drags and taps need final frames. The time zone is set to UTC for each test and put back
 * afterwards.
 */
#include "Util/Picker/PXMDatePickerVW.h"

#include "core/Device.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/PickerView.h"
#include "ui/kit/PopupController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono;

// Time allowed for the sheet to finish sliding in or out.
constexpr int64_t kSheetMs = 500;

// Milliseconds since 1970 in UTC: msOf(1970, 1, 2, 1, 30) is 86400000 + 5400000 = 91800000.
int64_t msOf(int y, unsigned m, unsigned d, int hour = 0, int minute = 0) {
    // The type needs its full name here, because the variable being declared hides the short one.
    const sys_days day{year{y} / month{m} / std::chrono::day{d}};
    return duration_cast<milliseconds>(day.time_since_epoch() + hours{hour} + minutes{minute}).count();
}

class PXMDatePickerVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The expected dates are built in UTC. In another zone midnight could fall on the day
        // before, and the texts would be off by one day.
        ASSERT_TRUE(core::Device::current().setTimeZoneOverride("UTC"));
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        window->layoutIfNeeded();
        picker = PXMDatePickerVW::init();
        // With this on, the tests expect a report for each turn of a wheel, not only for Done.
        picker->setAutoSelect(true);
        picker->resultBlock = [this](int64_t dateMs, const std::string& text) { told.emplace_back(dateMs, text); };
    }
    void TearDown() override {
        // The picker goes first, since its block points back to this fixture. The override belongs
        // to the shared device object, so it must be cleared or later tests would run in UTC too.
        picker.reset();
        root.reset();
        core::Device::current().setTimeZoneOverride(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // A birthday field: from 1910 to the last day of the year that makes the user 18.
    void boundForBirthdays() {
        picker->setPickerMode(ui::DatePicker::Mode::date);
        picker->setMinDate(msOf(1910, 1, 1));
        picker->setMaxDate(msOf(2008, 12, 31));
    }
    // Drags a wheel of the shown sheet by whole rows (positive: to later rows).
    void turn(int component, int rows) {
        // The drag starts in the middle of the wheel, in window coordinates. Later rows lie
        // further down, so the finger moves up to reach them, hence the minus sign.
        ui::PickerView& wheels = *picker->datePicker()->pickerView();
        const ui::Rect wheel = wheels.frameForComponent(component);
        const ui::Point start = wheels.convertPointTo({wheel.midX(), wheels.bounds().midY()}, nullptr);
        driver->drag(start, {start.x, start.y - rows * ui::PickerView::kDefaultRowHeight});
    }
    bool showing() const { return ui::PopupController::presenterOf(*picker) != nullptr; }

    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<PXMDatePickerVW> picker;
    std::vector<std::pair<int64_t, std::string>> told;
};

TEST_F(PXMDatePickerVWTest, SelectedDatesStayWithinTheBounds) {
    boundForBirthdays();
    struct Case {
        const char* label;
        int64_t selected;
        std::string text;
    };
    // A date outside the bounds becomes the nearer bound, and a date equal to a bound is kept.
    const Case cases[] = {
        {"inside", msOf(1990, 5, 1), "1990-05-01"},
        {"too young", msOf(2015, 6, 1), "2008-12-31"},
        {"before the first day", msOf(1900, 1, 1), "1910-01-01"},
        {"the last day", msOf(2008, 12, 31), "2008-12-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        picker->setSelectDate(c.selected);
        EXPECT_EQ(picker->selectedText(), c.text);
    }
    // The year wheel offers only the years within the bounds.
    EXPECT_EQ(picker->datePicker()->pickerView()->numberOfRowsInComponent(0), 2008 - 1910 + 1);
}

TEST_F(PXMDatePickerVWTest, TurnsAreToldAndStopAtTheBoundsDoneTellsAndClosesCancelOnlyCloses) {
    picker->setPickerMode(ui::DatePicker::Mode::date);
    picker->setMinDate(msOf(1910, 1, 1));
    picker->setMaxDate(msOf(2008, 6, 30));
    // September is fine in 2006 but not in 2008, so turning only the year wheel can push the date
    // past the maximum.
    picker->setSelectDate(msOf(2006, 9, 15));
    ASSERT_TRUE(picker->show());
    advance(kSheetMs);
    window->layoutIfNeeded();
    ASSERT_TRUE(showing());
    // The sheet rests on the bottom edge: its top is at 518 and its height is 294, together 812.
    expectRectNear(picker->frame(), ui::Rect(0, 812 - 44 - 216 - 34, 375, 44 + 216 + 34));

    turn(0, 5);  // the wheel stops at 2008, and September 2008 is past the last allowed day
    // Five rows on from 2006 would be 2011. Stopping the wheel and then pulling the date back to
    // June 30 must still give one report, holding the final date.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.back(), std::make_pair(msOf(2008, 6, 30), std::string("2008-06-30")));
    turn(1, -2);  // June back to April
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told.back().second, "2008-04-30");

    EXPECT_TRUE(driver->tap(*picker->doneButton()));
    // Done reports even though the date has not changed since the last turn.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told.back().second, "2008-04-30");
    advance(kSheetMs);
    EXPECT_FALSE(showing());

    // The same picker can be shown again after it was closed. The count of three at the end proves
    // that Cancel added no report.
    ASSERT_TRUE(picker->show());
    advance(kSheetMs);
    window->layoutIfNeeded();
    EXPECT_TRUE(driver->tap(*picker->cancelButton()));
    advance(kSheetMs);
    EXPECT_FALSE(showing());
    EXPECT_EQ(told.size(), 3u);
}

TEST_F(PXMDatePickerVWTest, ModesShowTheirWheelsAndWriteTheirFormats) {
    struct Case {
        const char* label;
        ui::DatePicker::Mode mode;
        std::string format;
        int wheels;
        std::string text;
    };
    const Case cases[] = {
        {"birthday", ui::DatePicker::Mode::date, "yyyy-MM-dd", 3, "1990-05-01"},
        {"payer's transfer time", ui::DatePicker::Mode::dateAndTime, "yyyy-MM-dd HH:mm", 5, "1990-05-01 08:30"},
        {"card expiry", ui::DatePicker::Mode::yearMonth, "yyyy-MM", 2, "1990-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        picker->setPickerMode(c.mode);
        picker->setDateFormat(c.format);
        // The same moment is set in each mode. Wheels and text leave out what the mode and format
        // do not cover, so the expiry case shows neither the day nor the time.
        picker->setSelectDate(msOf(1990, 5, 1, 8, 30));
        EXPECT_EQ(picker->datePicker()->pickerView()->numberOfComponents(), c.wheels);
        EXPECT_EQ(picker->selectedText(), c.text);
    }
}

// The sheet's own words follow the app's language, however specific its
// code; a language it does not know, or none, keeps English.
TEST_F(PXMDatePickerVWTest, ItsOwnWordsFollowTheLanguageCode) {
    struct Case {
        std::optional<std::string> code;
        std::string cancel;
        std::string done;
        std::string year;
    };
    // The two Chinese codes differ only in the word for Done, so the script part must be respected
    // and the region after it ignored. The unknown code comes last, after Portuguese, to show that
    // the words go back to English and do not stay as they were.
    const Case cases[] = {
        {std::nullopt, "Cancel", "Done", "Year"},  {"en", "Cancel", "Done", "Year"},
        {"de", "Abbrechen", "Fertig", "Jahr"},     {"zh-Hans", "取消", "确定", "年"},
        {"zh-Hant-TW", "取消", "確定", "年"},      {"pt-PT", "Cancelar", "Concluído", "Ano"},
        {"xx-YY", "Cancel", "Done", "Year"},
    };
    picker->setPickerMode(ui::DatePicker::Mode::yearMonth);
    picker->setShowsUnitLabels(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.value_or("none"));
        picker->setLanguage(c.code);
        EXPECT_EQ(picker->cancelButton()->titleForState(ui::ControlState::normal), c.cancel);
        EXPECT_EQ(picker->doneButton()->titleForState(ui::ControlState::normal), c.done);
        ASSERT_EQ(picker->datePicker()->unitLabels().size(), 2u);
        EXPECT_EQ(picker->datePicker()->unitLabels()[0]->text(), c.year);
    }
}

// Each wheel names its unit once, just right of its chosen row.
TEST_F(PXMDatePickerVWTest, UnitsShowOnceBesideTheChosenRows) {
    picker->setPickerMode(ui::DatePicker::Mode::yearMonth);
    picker->setSelectDate(msOf(2031, 7, 1));
    // Held by reference on purpose: the later size checks see the labels change as units are
    // switched on, the mode changes and units are switched off.
    const auto& units = picker->datePicker()->unitLabels();
    EXPECT_TRUE(units.empty()) << "no units unless asked for";
    picker->setShowsUnitLabels(true);
    ASSERT_TRUE(picker->show());
    advance(kSheetMs);
    window->layoutIfNeeded();
    const auto wheels = picker->datePicker()->pickerView();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[1]->text(), "Month");
    const ui::Rect band = wheels->selectionBandFrame();
    for (int wheel = 0; wheel < 2; ++wheel) {
        SCOPED_TRACE(wheel);
        const auto& unit = units[static_cast<std::size_t>(wheel)];
        // The labels belong to the date picker and not to the wheels, so they do not scroll with
        // the rows.
        ASSERT_EQ(unit->superview().get(), picker->datePicker().get());
        const ui::Rect column = wheels->frameForComponent(wheel);
        EXPECT_GT(unit->frame().x(), column.midX()) << "right of the chosen row's centre";
        EXPECT_LT(unit->frame().x(), column.maxX());
        EXPECT_NEAR(unit->frame().midY(), band.midY(), 1);
    }
    // Changing the mode while units are on must rebuild the labels, one for each of the five
    // wheels.
    picker->setPickerMode(ui::DatePicker::Mode::dateAndTime);
    EXPECT_EQ(units.size(), 5u);
    picker->setShowsUnitLabels(false);
    EXPECT_TRUE(units.empty());
}

}  // namespace
