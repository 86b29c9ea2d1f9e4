#include "ControlTestSupport.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/PickerView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ui::DatePicker;
using ui::PickerView;
using ui::Point;
using ui::Rect;

// Two wheels of numbered rows: ten in the first, five in the second.
class Rows : public ui::PickerViewDataSource, public ui::PickerViewDelegate {
public:
    int numberOfComponents(PickerView&) override { return 2; }
    int numberOfRows(PickerView&, int component) override { return component == 0 ? 10 : 5; }
    std::optional<std::string> titleForRow(PickerView&, int row, int component) override {
        return std::to_string(component) + "-" + std::to_string(row);
    }
    void didSelectRow(PickerView&, int row, int component) override { chosen.emplace_back(row, component); }

    std::vector<std::pair<int, int>> chosen;
};

class PickerTest : public ui::test::ScreenTest {
protected:
    // The middle of a wheel's band, on the screen.
    Point bandCenter(PickerView& picker, int component) {
        const Rect wheel = picker.frameForComponent(component);
        return picker.convertPointTo({wheel.midX(), picker.bounds().midY()}, screen.get());
    }
};

TEST_F(PickerTest, DraggingAWheelChoosesTheRowThatSettlesInTheBand) {
    auto picker = show(std::make_shared<PickerView>(Rect(0, 400, 375, 216)));
    auto rows = std::make_shared<Rows>();
    picker->setDataSource(rows);
    picker->setDelegate(rows);
    EXPECT_EQ(picker->frameForComponent(1), Rect(187.5, 0, 187.5, 216));

    // Up by a little over two rows: the wheel settles two rows on.
    const Point start = bandCenter(*picker, 0);
    driver->drag(start, {start.x, start.y - 2.3 * PickerView::kDefaultRowHeight});
    EXPECT_EQ(picker->selectedRowInComponent(0), 2);
    EXPECT_EQ(rows->chosen, (std::vector<std::pair<int, int>>{{2, 0}}));

    // A drag far past the end stops at the last row.
    const Point second = bandCenter(*picker, 1);
    driver->drag(second, {second.x, second.y - 200});
    EXPECT_EQ(picker->selectedRowInComponent(1), 4);

    // A tap on the row under the band brings it in; a tap in the band changes nothing.
    driver->tapAt({start.x, start.y + PickerView::kDefaultRowHeight});
    EXPECT_EQ(picker->selectedRowInComponent(0), 3);
    driver->tapAt(start);
    EXPECT_EQ(rows->chosen.size(), 3u);
}

TEST_F(PickerTest, RowsChosenFromCodeStayWithinTheWheelAndAreNotTold) {
    auto picker = std::make_shared<PickerView>(Rect(0, 0, 300, 216));
    auto rows = std::make_shared<Rows>();
    picker->setDataSource(rows);
    picker->setDelegate(rows);
    picker->selectRow(42, 1);
    EXPECT_EQ(picker->selectedRowInComponent(1), 4);
    EXPECT_TRUE(rows->chosen.empty());

    // The data source is held weakly.
    rows.reset();
    EXPECT_EQ(picker->numberOfComponents(), 0);
    EXPECT_EQ(picker->selectedRowInComponent(0), -1);
}

TEST_F(PickerTest, TheChosenRowsSitOnTheBandGivenInPlaceOfTheLines) {
    auto picker = show(std::make_shared<PickerView>(Rect(0, 0, 300, 216)));
    auto rows = std::make_shared<Rows>();
    picker->setDataSource(rows);
    picker->setDelegate(rows);
    const Rect band = picker->selectionBandFrame();
    const auto pixel = [this](double x, double y) {
        return render()->colorAtPixel(static_cast<int>(x), static_cast<int>(y)).value_or(ui::Color::clear());
    };
    // Beside the titles, inside the band, and on its top edge.
    const ui::Point inside{band.x() + 4, band.midY()};
    const ui::Point edge{band.midX() / 2, band.y()};
    EXPECT_NE(pixel(edge.x, edge.y), ui::Color::white()) << "a line marks the band";

    const ui::Color tint = *ui::Color::fromHex("FBF6F6");
    picker->setSelectionBand(PickerView::SelectionBand{tint, 2});
    const ui::Color drawn = pixel(inside.x, inside.y);
    EXPECT_NEAR(drawn.red, tint.red, 0.01);
    EXPECT_NEAR(drawn.green, tint.green, 0.01);
    EXPECT_NEAR(drawn.blue, tint.blue, 0.01);
    const ui::Color top = pixel(edge.x, edge.y);
    EXPECT_NEAR(top.green, tint.green, 0.01) << "no line over the band";
    // The chosen rows' titles are drawn over the band, not hidden by it.
    const auto image = render();
    bool inked = false;
    for (int x = 0; x < 300 && !inked; ++x) {
        inked = image->colorAtPixel(x, static_cast<int>(band.midY())).value_or(tint).green < 0.5;
    }
    EXPECT_TRUE(inked);
}

class DatePickerTest : public PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        picker = show(std::make_shared<DatePicker>(Rect(0, 400, 375, 216)));
        picker->setTimeZone("UTC");
        picker->addTarget([this](ui::Control&) { ++changes; }, ui::ControlEvents::valueChanged);
    }

    // Drags a wheel by whole rows (positive: to later rows).
    void turn(int component, int rows) {
        const Point start = bandCenter(*picker->pickerView(), component);
        driver->drag(start, {start.x, start.y - rows * PickerView::kDefaultRowHeight});
    }

    std::shared_ptr<DatePicker> picker;
    int changes = 0;
};

// 2026-01-31 10:30 UTC and other moments, in milliseconds.
constexpr int64_t kJan31 = 1'769'855'400'000;
constexpr int64_t kFeb28 = 1'772'274'600'000;
constexpr int64_t kMinute = 60'000;

TEST_F(DatePickerTest, WheelsShowTheDateInTheZoneAndATurnMovesIt) {
    picker->setDatePickerMode(DatePicker::Mode::date);
    picker->setDate(kJan31);
    auto& wheels = *picker->pickerView();
    ASSERT_EQ(wheels.numberOfComponents(), 3);
    EXPECT_EQ(wheels.selectedRowInComponent(0), 2026 - 1900);
    EXPECT_EQ(wheels.selectedRowInComponent(1), 0);
    EXPECT_EQ(wheels.selectedRowInComponent(2), 30);
    EXPECT_EQ(changes, 0);

    // January 31st turned to February is its last day.
    turn(1, 1);
    EXPECT_EQ(picker->date(), kFeb28);
    EXPECT_EQ(wheels.numberOfRowsInComponent(2), 28);
    EXPECT_EQ(wheels.selectedRowInComponent(2), 27);
    EXPECT_EQ(changes, 1);

    // 15:30 on February 28th in UTC is already March 1st in Tokyo.
    picker->setDate(kFeb28 + 300 * kMinute);
    EXPECT_EQ(wheels.selectedRowInComponent(1), 1);
    picker->setTimeZone("Asia/Tokyo");
    EXPECT_EQ(wheels.selectedRowInComponent(1), 2);
    EXPECT_EQ(wheels.selectedRowInComponent(2), 0);
}

TEST_F(DatePickerTest, TurnsBeyondTheBoundsStopAtThem) {
    picker->setDatePickerMode(DatePicker::Mode::dateAndTime);
    picker->setMinimumDate(kJan31 - 10 * kMinute);
    picker->setMaximumDate(kFeb28);
    picker->setDate(kJan31 - 60 * kMinute);
    EXPECT_EQ(picker->date(), kJan31 - 10 * kMinute);
    EXPECT_EQ(picker->pickerView()->numberOfRowsInComponent(0), 1);

    turn(3, -3);  // the hour wheel back to 07:20
    EXPECT_EQ(picker->date(), kJan31 - 10 * kMinute);
    EXPECT_EQ(changes, 0);
    turn(3, 1);
    EXPECT_EQ(picker->date(), kJan31 + 50 * kMinute);
    EXPECT_EQ(changes, 1);
}

// A month wheel offers only the months inside the bounds: on the first of
// January the current year has one month and the year before twelve.
TEST_F(DatePickerTest, TheMonthWheelOffersNoMonthOutsideTheBounds) {
    constexpr int64_t kMar1st2023 = 1'677'628'800'000;
    constexpr int64_t kJan1st2027 = 1'798'761'600'000;
    constexpr int64_t kFeb29th2028 = 1'835'395'200'000;
    struct Case {
        int64_t shown;
        int64_t maximum;
        int yearRows;
        std::vector<std::string> months;
        std::string selected;
    };
    const std::vector<Case> cases = {
        {kJan1st2027, kJan1st2027, 5, {"01"}, "01"},
        {kJan1st2027 - 86'400'000, kJan1st2027, 5,
         {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}, "12"},
        {kMar1st2023, kJan1st2027, 5, {"03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}, "03"},
        {kFeb29th2028, kFeb29th2028, 6, {"01", "02"}, "02"},
    };
    picker->setDatePickerMode(DatePicker::Mode::yearMonth);
    picker->setMinimumDate(kMar1st2023);
    auto& wheels = *picker->pickerView();
    auto delegate = wheels.delegate();
    for (const Case& shown : cases) {
        picker->setMaximumDate(shown.maximum);
        picker->setDate(shown.shown);
        EXPECT_EQ(wheels.numberOfRowsInComponent(0), shown.yearRows);
        std::vector<std::string> months;
        for (int row = 0; row < wheels.numberOfRowsInComponent(1); ++row) {
            months.push_back(delegate->titleForRow(wheels, row, 1).value_or(""));
        }
        EXPECT_EQ(months, shown.months) << "shown " << shown.shown;
        EXPECT_EQ(delegate->titleForRow(wheels, wheels.selectedRowInComponent(1), 1), shown.selected);
    }
}

TEST_F(DatePickerTest, TimeWheelsStepByTheMinuteInterval) {
    picker->setDatePickerMode(DatePicker::Mode::time);
    picker->setMinuteInterval(15);
    picker->setDate(kJan31);
    auto& wheels = *picker->pickerView();
    ASSERT_EQ(wheels.numberOfComponents(), 2);
    EXPECT_EQ(wheels.numberOfRowsInComponent(1), 4);
    EXPECT_EQ(wheels.selectedRowInComponent(1), 2);
    turn(1, 1);
    EXPECT_EQ(picker->date(), kJan31 + 15 * kMinute);
    picker->setMinuteInterval(7);
    EXPECT_EQ(picker->minuteInterval(), 1);
}

}  // namespace
