// The friends' cash list of a past month at scale 3: one frame of the list
// scrolling (new offset, the 68-pt rows with their rank badges, masked
// names and coloured volumes laid out, the list drawn) must stay under 8 ms.
#include "BenchSurface.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataMonthDTO.h"
#include "Business/Other/Invite/VC/PXMEnticeFriendsCashVC.h"
#include "Business/Other/Invite/VW/friends/PXMFriendsCashHD.h"
#include "core/RunLoop.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int kFriendsCashBenchRows = 60;
constexpr double kFriendsCashBenchScale = 3;
constexpr double kFriendsCashBenchStep = 37;
constexpr int64_t kFriendsCashBenchMonthMs = 40LL * 86'400'000;

std::shared_ptr<PXMEnticeFriendsCashVC> friendsCashBenchPage() {
    auto page = std::make_shared<PXMEnticeFriendsCashVC>();
    page->view()->setFrame({0, 0, 375, 812});
    // Last month: every row shows its rank.
    const int64_t now = core::RunLoop::main().clock().wallMs();
    page->sectionHeader()->setBlock(nullptr);
    page->sectionHeader()->selectMonth(Date(std::chrono::milliseconds(now - kFriendsCashBenchMonthMs)));
    auto& rows = page->dataSourceArray();
    rows.clear();
    for (int i = 0; i < kFriendsCashBenchRows; ++i) {
        auto friendRow = std::make_shared<PXMEnticerDataMonthDTO>();
        friendRow->nickname = "Friend " + std::to_string(i + 1);
        friendRow->name = i % 2 ? "Ada Lovelace" : "Alan Turing";
        friendRow->mobile = "44-77009" + std::to_string(20000 + i);
        friendRow->registerDays = 3 + 2 * i;
        friendRow->volume = std::to_string(1 + i % 9) + "." + std::to_string(10 + i);
        friendRow->inviterCash = std::to_string(20 + i) + ".50";
        friendRow->extraCash = i % 4 == 0 ? "5.25" : "0";
        friendRow->doubleFlag = i % 4 == 0;
        rows.push_back(friendRow);
    }
    // The rows are in: no loading state over them.
    dismissPageLoadView(*page->view());
    page->tableView()->reloadData();
    page->view()->layoutIfNeeded();
    return page;
}

void BM_FriendsCashListScrollFrame(benchmark::State& state) {
    const auto page = friendsCashBenchPage();
    const auto& table = page->tableView();
    const double lastOffset = table->contentSize().height - table->bounds().height();
    BenchSurface surface(page->view()->bounds().size, kFriendsCashBenchScale);
    double offset = 0;
    for (auto _ : state) {
        offset = offset + kFriendsCashBenchStep > lastOffset ? 0 : offset + kFriendsCashBenchStep;
        table->setContentOffset({0, offset});
        page->view()->layoutIfNeeded();
        table->layoutIfNeeded();
        surface.draw(*page->view());
    }
    state.counters["target_ms"] = 8;
    state.counters["rows"] = static_cast<double>(table->visibleCells().size());
}
BENCHMARK(BM_FriendsCashListScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
