// One frame of the deposit channel list while three offers count down: the
// run loop's second ticks the three rows' timers, then the rows are laid out
// and drawn at scale 3. The list must keep 60 frames a second while it
// counts, so a frame stays under 8 ms.
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/VW/PXMDepositChannelListTableViewCell.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs three countdown rows on a hand-driven clock and draws them into a cairo image in memory, so
// an iteration is one tick, one layout and one draw. The main run loop is shared with the other
// benchmarks in the process. Its clock is therefore replaced before the rows exist and restored
// once the timers are stopped.
constexpr double kDepositChannelScale = 3;
// Only reported as a counter; going over it fails nothing. Times are printed in microseconds, so
// compare them with 8000.
constexpr double kDepositChannelTargetMs = 8;
constexpr double kRowWidth = 375;
constexpr double kRowHeight = 136;
constexpr int64_t kTickMs = 1000;

PXMChannelDTO channelEndingIn(int64_t nowMs, int64_t hours, const char* name) {
    PXMChannelDTO channel;
    channel.name = name;
    channel.commission = "1.5";
    channel.limitMinMoney = "50";
    channel.limitMaxMoney = "5000";
    channel.remark = "Pay from your bank app";
    channel.tag = "hot";
    channel.showPeriod = "09:00-18:00";
    channel.rewardCashbonus = "5";
    // Milliseconds as text: 20 hours lies 72,000,000 ms after nowMs.
    channel.cashbonusDeadline = std::to_string(nowMs + hours * 3600 * 1000);
    return channel;
}

void BM_ChannelListCountdownFrame(benchmark::State& state) {
    const auto clock = std::make_shared<core::ManualClock>();
    core::RunLoop::main().useClock(clock);
    auto list = std::make_shared<ui::View>(ui::Rect{0, 0, kRowWidth, 3 * kRowHeight});
    std::vector<std::shared_ptr<PXMDepositChannelListTableViewCell>> rows;
    const char* names[] = {"Naira transfer", "Bank card", "USDT"};
    for (int index = 0; index < 3; ++index) {
        auto row = PXMBaseTVCL::create<PXMDepositChannelListTableViewCell>(ui::TableViewCellStyle::standard, "row");
        row->setFrame({0, index * kRowHeight, kRowWidth, kRowHeight});
        // Deadlines lie 20, 30 and 40 hours ahead of the manual clock, so the first is 72,000
        // one-second ticks away.
        row->setChannelModel(channelEndingIn(clock->wallMs(), 20 + index * 10, names[index]));
        list->addSubview(row);
        rows.push_back(row);
    }
    // 1125 x 1224 pixels; the device scale set below lets the views draw in points.
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(kRowWidth * kDepositChannelScale), static_cast<int>(3 * kRowHeight * kDepositChannelScale));
    cairo_surface_set_device_scale(surface, kDepositChannelScale, kDepositChannelScale);
    for (auto _ : state) {
        clock->advance(kTickMs);
        list->layoutIfNeeded();
        cairo_t* cr = cairo_create(surface);
        ui::GraphicsContext context(cr);
        // Releases this function's reference only; the draw below needs context to hold its own.
        cairo_destroy(cr);
        ui::Renderer(context).drawLayerInOwnSpace(*list->layer());
    }
    cairo_surface_destroy(surface);
    state.counters["target_ms"] = kDepositChannelTargetMs;
    rows.clear();
    // Stops every timer on the main run loop, not just the rows', while the manual clock is still
    // in place.
    core::RunLoop::main().invalidateAllTimers();
    core::RunLoop::main().useRealClock();
}
BENCHMARK(BM_ChannelListCountdownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
