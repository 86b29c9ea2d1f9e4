// One capital callback reaching the Me tab's live account card with its
// cash-bonus column shown: the money texts formatted, the card laid out and
// drawn at scale 3. The trading-account service sends one on every quote of
// a held symbol, so this must stay well under 2 ms.
#include "BenchSurface.h"
#include "Business/Other/Account/Card/PXMMetaTraderLiveACTCDVW.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace {

constexpr double kScale = 3;
constexpr double kTargetMs = 2;

std::shared_ptr<const PXMMetaTraderCapitalDTO> capitalWith(const char* equity, const char* profit, const char* level) {
    auto capital = std::make_shared<PXMMetaTraderCapitalDTO>();
    capital->balance = "25840.60";
    capital->creadit = "500";
    capital->equity = equity;
    capital->floatProfitLoss = profit;
    capital->marginLevel = level;
    capital->cashBonusBalance = "150";
    return capital;
}

void BM_LiveCardCapitalCallback(benchmark::State& state) {
    PXMMetaTraderAccountModel live = PXMMetaTraderACTManagerTestAccess::account("L-1");
    PXMMetaTraderACTManagerTestAccess::setAccounts(live, std::nullopt);
    const auto card = PXMMetaTraderBaseACTCDVW::create<PXMMetaTraderLiveACTCDVW>();
    const std::array<std::shared_ptr<const PXMMetaTraderCapitalDTO>, 3> capitals = {
        capitalWith("27385.60", "1045", "1164.84"), capitalWith("27391.12", "1050.52", "1165.08"),
        capitalWith("27379.94", "1039.34", "1164.60")};
    card->onMTAccountManagerCapitalChanged(capitals[0]);
    card->layoutIfNeeded();
    BenchSurface surface(card->bounds().size, kScale);

    std::size_t next = 0;
    for (auto _ : state) {
        card->onMTAccountManagerCapitalChanged(capitals[next]);
        card->layoutIfNeeded();
        surface.draw(*card);
        next = (next + 1) % capitals.size();
    }
    state.counters["target_ms"] = kTargetMs;
    PXMMetaTraderACTManagerTestAccess::forget();
}
BENCHMARK(BM_LiveCardCapitalCallback)->Unit(benchmark::kMicrosecond);

}  // namespace
