// The trading bonus main page at scale 3: one frame of the page scrolling
// with its bar fading (new offset, the bar's colours and alpha, the content
// laid out, the page drawn) must stay under 8 ms.
#include "BenchSurface.h"
#include "Business/User/Bonus/DTO/PXMBonusTaskDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"
#include "Business/User/Bonus/VC/PXMUserBonusVC.h"
#include "Business/User/Bonus/VW/PXMUserBonusTaskVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusVW.h"
#include "ui/collection/CollectionView.h"
#include "ui/scroll/ScrollView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kBonusBenchScale = 3;
constexpr double kBonusBenchStep = 9;
constexpr const char* kBonusBenchStatuses[] = {"INIT", "FINISH", "CAN_RECEIVE", "RECEIVED"};

// The page with a summary and four tasks, in a phone screen.
std::shared_ptr<PXMUserBonusVC> bonusBenchPage() {
    auto page = std::make_shared<PXMUserBonusVC>();
    PXMUserBonusDTO summary;
    summary.bonus = "128.50";
    summary.withdrawBonus = "40.00";
    summary.convertibleBonus = "12.50";
    summary.exchangeRestCount = "3";
    summary.myBonus = "12.5";
    summary.cumulativeHandMonth = "3";
    page->setModel(summary);
    page->view()->setFrame({0, 0, 375, 812});
    std::vector<PXMUserBonusTaskVW::Task> tasks;
    for (int i = 0; i < 4; ++i) {
        auto task = std::make_shared<PXMBonusTaskDTO>();
        task->name = "Task " + std::to_string(i + 1);
        task->reward = std::to_string(5 + i);
        task->status = kBonusBenchStatuses[i];
        tasks.push_back(task);
    }
    const auto& block = page->header()->taskView();
    block->setTasks(tasks);
    block->collection()->reloadData();
    page->view()->layoutIfNeeded();
    return page;
}

void BM_BonusPageScrollFrame(benchmark::State& state) {
    const auto page = bonusBenchPage();
    const auto& scroll = page->scroll();
    const double lastOffset = scroll->contentSize().height - scroll->bounds().height();
    BenchSurface surface(page->view()->bounds().size, kBonusBenchScale);
    double offset = 0;
    for (auto _ : state) {
        offset = offset + kBonusBenchStep > lastOffset ? 0 : offset + kBonusBenchStep;
        scroll->setContentOffset({0, offset});
        page->view()->layoutIfNeeded();
        surface.draw(*page->view());
    }
    state.counters["target_ms"] = 8;
    state.counters["scroll_range"] = lastOffset;
}
BENCHMARK(BM_BonusPageScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
