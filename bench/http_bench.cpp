// Small GET requests over loopback against the test server: what the client
// itself costs per request, with the network out of the way.
#include "net/HttpClient.h"

#include "support/TestServer.h"

#include "core/Log.h"
#include "core/RunLoop.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int64_t kWaitMs = 5000;

// Sends batches of state.range(0) requests at once and waits for each batch.
void BM_HttpSmallGet(benchmark::State& state) {
    // One log line per request would measure the terminal instead.
    core::Log::setMinimumLevel(core::LogLevel::Warning);
    TestServer server;
    server.answer("GET", "/quote", TestAnswer::json(R"({"s":"EURUSD","a":"1.08412","b":"1.08405"})"));
    net::HttpClient client;
    net::HttpRequest request;
    request.url = server.url("/quote");
    request.query = {{"symbol", "EURUSD"}};
    const auto batch = state.range(0);
    int64_t failures = 0;

    for (auto _ : state) {
        int64_t pending = batch;
        for (int64_t i = 0; i < batch; ++i) {
            client.send(request, [&](const net::HttpResponse& response) {
                if (!response.ok()) ++failures;
                --pending;
            });
        }
        if (!core::runUntil([&] { return pending == 0; }, kWaitMs)) {
            state.SkipWithError("requests did not complete");
            break;
        }
    }
    if (failures > 0) state.SkipWithError("some requests failed");
    state.SetItemsProcessed(state.iterations() * batch);
    core::Log::setMinimumLevel(core::LogLevel::Info);
}
BENCHMARK(BM_HttpSmallGet)->Arg(1)->Arg(8)->UseRealTime();

}  // namespace
