// The own withdrawal account's bank picker with 5,000 banks. One keystroke
// of a two-term search: the names filtered, the visible rows' titles
// highlighted and the table laid out. Target: 2 ms a keystroke on one core.
#include "Business/Other/Withdraw/DTO/PXMBankListDTO.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutBankPickerVC.h"
#include "Request/PXMResponseResult.h"
#include "ui/controller/SearchController.h"
#include "ui/controls/SearchBar.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace {

constexpr int kBankPickerBenchBanks = 5000;
const ui::Rect kBankPickerBenchFrame{0, 0, 375, 812};

// Names that share words, as real bank lists do.
std::string bankPickerBenchName(int index) {
    static const std::array<const char*, 8> first = {"Harbour", "Coastal", "Pacific", "Banco", "First",
                                                     "North", "Golden", "Straßen"};
    static const std::array<const char*, 6> second = {"Savings", "Credit", "Trust", "Crédito", "Union", "Kredit"};
    return std::string(first[index % first.size()]) + " " + second[(index / 8) % second.size()] + " Bank " +
           std::to_string(index);
}

// A picker whose bank list answers at once with the 5,000 banks.
class BankPickerBenchVC : public PXMCashOutBankPickerVC {
public:
    BankPickerBenchVC() : PXMCashOutBankPickerVC(source()) {}

protected:
    void didPick(const Record&) override {}

private:
    static Source source() {
        Source source;
        source.request = [](PXMBaseNetwork::Completion completion) {
            nlohmann::ordered_json banks = nlohmann::ordered_json::array();
            for (int index = 0; index < kBankPickerBenchBanks; ++index) {
                banks.push_back({{"bankId", std::to_string(index)}, {"bankName", bankPickerBenchName(index)}});
            }
            auto result = PXMResponseResult::responseResultWithOCResponseObject(
                nlohmann::ordered_json{{"code", 200}, {"msg", "success"}, {"data", banks}}.dump(), std::nullopt);
            result.mapResponseData(PXMResponseResult::modelClass<PXMBankListDTO>());
            completion(result);
        };
        const auto bank = [](const PXMBaseDTO& record) { return dynamic_cast<const PXMBankListDTO*>(&record); };
        source.bankIdOf = [bank](const PXMBaseDTO& record) { return bank(record)->bankId; };
        source.nameOf = [bank](const PXMBaseDTO& record) { return bank(record)->bankName; };
        source.recentIds = [] { return std::optional<std::string>(); };
        source.storeRecentIds = [](const std::string&) {};
        return source;
    }
};

void BM_BankPickerKeystroke(benchmark::State& state) {
    auto picker = std::make_shared<BankPickerBenchVC>();
    picker->view()->setFrame(kBankPickerBenchFrame);
    picker->view()->layoutIfNeeded();
    const auto& bar = picker->searchController()->searchBar();
    picker->searchController()->setActive(true);
    // The user types "savings ban" one keystroke at a time, over and over.
    const std::string typed = "savings bank";
    std::size_t length = 8;
    for (auto _ : state) {
        length = length + 1 > typed.size() ? 9 : length + 1;
        bar->setText(typed.substr(0, length));
        picker->tableView()->layoutIfNeeded();
        benchmark::DoNotOptimize(picker->resultArray().size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BankPickerKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
