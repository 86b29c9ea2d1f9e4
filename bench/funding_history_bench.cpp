// The withdrawal tab of the funding history: one frame of the list
// scrolling (new offset, rows laid out, the list drawn at scale 3) over a
// page of 20 withdrawals, revocable rows with their button among plain ones,
// must stay under 8 ms.
#include "BenchSurface.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Quel/VC/History/PXMCashOutHistroyVC.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutRecordDTO.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kFundingBenchRows = 20;
constexpr double kFundingBenchScale = 3;
constexpr double kFundingBenchStep = 37;
constexpr const char* kFundingBenchStatuses[] = {"WAIT", "SUCCESS", "ORDER", "FAIL", "PROCESSING", "REFUNDED"};

std::shared_ptr<PXMCashOutHistroyVC> fundingBenchList() {
    auto list = std::make_shared<PXMCashOutHistroyVC>();
    list->view()->setFrame({0, 0, 375, 812});
    auto& rows = list->dataSourceArray();
    rows.clear();
    for (int i = 0; i < kFundingBenchRows; ++i) {
        auto record = std::make_shared<PXMCashOutRecordDTO>();
        record->bankName = "Harbour Savings Bank";
        record->cardNo = "062000123456" + std::to_string(100 + i);
        record->createTime = 1765000000000.0 - i * 86400000.0;
        record->withdrawMoney = std::to_string(100 + i * 25) + ".50";
        record->withdrawNo = "W" + std::to_string(900000 + i);
        record->status = kFundingBenchStatuses[i % 6];
        record->orderStatusName = "Under review";
        record->cancelAble = i % 3 == 0;
        rows.push_back(record);
    }
    // The rows are in: no loading state over them.
    dismissPageLoadView(*list->tableView());
    list->tableView()->reloadData();
    list->view()->layoutIfNeeded();
    return list;
}

void BM_WithdrawalHistoryScrollFrame(benchmark::State& state) {
    const auto list = fundingBenchList();
    const auto& table = list->tableView();
    const double lastOffset = table->contentSize().height - table->bounds().height();
    BenchSurface surface(list->view()->bounds().size, kFundingBenchScale);
    double offset = 0;
    for (auto _ : state) {
        offset = offset + kFundingBenchStep > lastOffset ? 0 : offset + kFundingBenchStep;
        table->setContentOffset({0, offset});
        list->view()->layoutIfNeeded();
        table->layoutIfNeeded();
        surface.draw(*list->view());
    }
    state.counters["target_ms"] = 8;
}
BENCHMARK(BM_WithdrawalHistoryScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
