// The economic calendar: each frame of the strip opening from its week into
// its month (the strip at a height between the two, its days laid out and
// drawn) must stay under 8 ms at scale 3, and an event's 60-release history
// chart built and drawn with its still value-label strip under 4 ms.
#include "BenchSurface.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarDetailDTO.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailLineVW.h"
#include "ui/kit/CalendarView.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr double kCalendarBenchScale = 3;
constexpr int kCalendarBenchSteps = 20;
constexpr int kCalendarBenchReleases = 60;

void BM_CalendarScopeChangeFrame(benchmark::State& state) {
    using namespace std::chrono;
    auto strip = ui::CalendarView::create();
    strip->setWeekdaySymbols({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
    const ui::CalendarView::Day today{year{2026}, month{12}, day{20}};
    strip->setToday(today);
    strip->selectDate(today);
    const double week = strip->heightForScope(ui::CalendarView::Scope::week);
    const double month = strip->heightForScope(ui::CalendarView::Scope::month);
    strip->setScope(ui::CalendarView::Scope::month);
    auto page = std::make_shared<ui::View>(ui::Rect{0, 0, 375, month});
    page->addSubview(strip);
    BenchSurface surface(page->bounds().size, kCalendarBenchScale);
    int step = 0;
    for (auto _ : state) {
        const double share = static_cast<double>(step++ % (kCalendarBenchSteps + 1)) / kCalendarBenchSteps;
        strip->setFrame({0, 0, 375, week + (month - week) * share});
        page->layoutIfNeeded();
        surface.draw(*page);
    }
    state.counters["target_ms"] = 8;
}
BENCHMARK(BM_CalendarScopeChangeFrame)->Unit(benchmark::kMillisecond);

std::shared_ptr<const PXMEconomicCalendarDetailDTO> calendarBenchHistory() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int release = 0; release < kCalendarBenchReleases; ++release) {
        const std::string value = std::to_string(150 + (release * 37) % 90) + ".5";
        list.push_back({{"eventTime", 1766000000000.0 - release * 2592000000.0},
                        {"actualOriginal", value + "K"},
                        {"actualNum", value},
                        {"actualUnit", "K"},
                        {"forecastOriginal", "180K"},
                        {"previousOriginal", "170K"}});
    }
    return std::make_shared<PXMEconomicCalendarDetailDTO>(*PXMBaseDTO::modelWithJSON<PXMEconomicCalendarDetailDTO>(
        nlohmann::ordered_json{{"id", "E1"}, {"calendarEconomicRecordList", list}}));
}

void BM_CalendarHistoryChart(benchmark::State& state) {
    const auto history = calendarBenchHistory();
    BenchSurface surface({375, PXMEconomicCalendarDetailLineVW::kViewHeight}, kCalendarBenchScale);
    for (auto _ : state) {
        // Built anew each time: the still strip is cut from the drawn chart at build.
        const auto chart = PXMEconomicCalendarDetailLineVW::initWithModel(history);
        chart->layoutIfNeeded();
        surface.draw(*chart);
    }
    state.counters["target_ms"] = 4;
}
BENCHMARK(BM_CalendarHistoryChart)->Unit(benchmark::kMillisecond);

}  // namespace
