// Building and enciphering the body of an order-sized request: ten parameters
// made into the form text, enciphered with the per-request key and base64
// encoded, as every "POST" and "PUT" does before it is sent.
#include "Request/PXMNetWorkConfig.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

namespace {

nlohmann::ordered_json orderParameters(int64_t serial) {
    return {
        {"accountId", "80012345"}, {"symbol", "XAUUSD"},    {"side", "BUY"},           {"volume", 0.05},
        {"price", "2385.17"},      {"stopLoss", "2370.00"}, {"takeProfit", "2410.50"}, {"comment", "quick order #1"},
        {"clientOrderId", serial}, {"deviation", 20},
    };
}

void BM_BuildAndEncipherTenParameters(benchmark::State& state) {
    int64_t serial = 0;
    for (auto _ : state) {
        auto body = PXMNetWorkConfig::encryptRequestArgument(orderParameters(++serial));
        if (!body) {
            state.SkipWithError("the body could not be enciphered");
            break;
        }
        benchmark::DoNotOptimize(body);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAndEncipherTenParameters);

}  // namespace
