// The available coupons list at scale 3 with 20 coupons counting down:
// one tick of the countdowns (each row's timer fires, its text is worked
// out again, the rows laid out and drawn) must stay under 2 ms, and one
// frame of the list scrolling (new offset, rows laid out, the list drawn)
// under 8 ms. The tick is drawn both whole and through a host's kept
// picture, as the window draws it: only the countdown texts that changed
// are repainted.
#include "BenchKeptFrame.h"
#include "BenchSurface.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/VC/PXMCouponsAvailableVC.h"
#include "Business/User/Coupon/VW/PXMCouponsTVCL.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int kCouponBenchRows = 20;
constexpr double kCouponBenchScale = 3;
constexpr double kCouponBenchStep = 37;
constexpr int64_t kCouponBenchNow = 1'700'000'000'000;
constexpr const char* kCouponBenchStatuses[] = {"CAN_RECEIVE", "INIT", "TO_USE", "LOSS_PROTECTION_CAN_RECEIVE"};

// The list with 20 coupons inside two days, in a view of height (all 20 on
// show for the tick, a phone screen for the scroll).
std::shared_ptr<PXMCouponsAvailableVC> couponBenchList(double height) {
    auto list = std::make_shared<PXMCouponsAvailableVC>();
    list->view()->setFrame({0, 0, 375, height});
    auto& rows = list->dataSourceArray();
    rows.clear();
    for (int i = 0; i < kCouponBenchRows; ++i) {
        auto coupon = std::make_shared<PXMCouponsDTO>();
        coupon->redPackageId = "CP-" + std::to_string(1000 + i);
        coupon->name = "Welcome cash bonus " + std::to_string(i);
        coupon->status = kCouponBenchStatuses[i % 4];
        coupon->rewardMoney = std::to_string(5 + i) + ".50";
        coupon->receiveType = i % 2 == 0 ? "CASH_BONUS" : "CASH_BACK";
        coupon->expireTime = static_cast<double>(kCouponBenchNow + 3'600'000LL * (i + 1));
        rows.push_back(coupon);
    }
    // The rows are in: no loading state over them.
    dismissPageLoadView(*list->tableView());
    list->tableView()->reloadData();
    list->view()->layoutIfNeeded();
    return list;
}

enum class CouponBenchDraw { None, Whole, Kept };

// Whole draws the list after the tick as one picture; Kept repaints only
// what the tick changed, as a window does; None stops at the texts and the
// layout, which shows what the drawing adds.
void couponBenchTick(benchmark::State& state, CouponBenchDraw draw) {
    const auto clock = std::make_shared<core::ManualClock>();
    clock->setWallMs(kCouponBenchNow);
    core::RunLoop::main().useClock(clock);
    {
        const auto list = couponBenchList(kCouponBenchRows * PXMCouponsTVCL::kRowHeight);
        BenchSurface surface(list->view()->bounds().size, kCouponBenchScale);
        BenchKeptFrame kept(list->view(), kCouponBenchScale);
        surface.draw(*list->view());
        kept.draw();
        double repainted = 0;
        std::int64_t frames = 0;
        for (auto _ : state) {
            clock->advance(PXMCouponsCountdown::kTickMs);
            list->view()->layoutIfNeeded();
            list->tableView()->layoutIfNeeded();
            if (draw == CouponBenchDraw::Whole) surface.draw(*list->view());
            if (draw == CouponBenchDraw::Kept) repainted += kept.draw();
            ++frames;
        }
        state.counters["target_ms"] = 2;
        state.counters["rows"] = static_cast<double>(list->tableView()->visibleCells().size());
        if (draw == CouponBenchDraw::Kept) {
            state.counters["repainted_px_per_frame"] = repainted / static_cast<double>(std::max<std::int64_t>(frames, 1));
        }
    }
    core::RunLoop::main().useRealClock();
}

void BM_CouponListCountdownTick(benchmark::State& state) {
    couponBenchTick(state, state.range(0) == 0 ? CouponBenchDraw::Whole : CouponBenchDraw::Kept);
}
// 0 draws the list whole; 1 through a host's kept picture.
BENCHMARK(BM_CouponListCountdownTick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CouponListCountdownTickTexts(benchmark::State& state) { couponBenchTick(state, CouponBenchDraw::None); }
BENCHMARK(BM_CouponListCountdownTickTexts)->Unit(benchmark::kMillisecond);

void BM_CouponListScrollFrame(benchmark::State& state) {
    const auto list = couponBenchList(812);
    const auto& table = list->tableView();
    const double lastOffset = table->contentSize().height - table->bounds().height();
    BenchSurface surface(list->view()->bounds().size, kCouponBenchScale);
    double offset = 0;
    for (auto _ : state) {
        offset = offset + kCouponBenchStep > lastOffset ? 0 : offset + kCouponBenchStep;
        table->setContentOffset({0, offset});
        list->view()->layoutIfNeeded();
        table->layoutIfNeeded();
        surface.draw(*list->view());
    }
    state.counters["target_ms"] = 8;
}
BENCHMARK(BM_CouponListScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
