// Decimal price arithmetic, the hot path of every quote that re-prices a
// position: operations per second on the decimal type and on price strings,
// beside plain 128-bit integer additions as the floor.
#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// Measures price arithmetic at three levels: a raw 128-bit addition, an operation on values parsed
// ahead of the loop, and one that takes its operands as text. Comparing the levels shows what the
// decimal type and then the text handling add. Apart from the raw addition, the benchmarks walk
// the same eight texts in the same pairs. An iteration counts as one item, so items per second
// reads as operations per second.
__extension__ typedef unsigned __int128 u128;

// Prices and lots as they come from the feed, plus a long balance.
const std::array<std::string, 8> kTexts{"1.08512", "0.01",          "2345.67", "-12.5",
                                        "150.25",  "1234567.891011", "0.5",     "98765432109876543210.12345"};

// Called before the timed loop, so parsing stays out of the Decimal figures.
std::array<Decimal, 8> decimals() {
    std::array<Decimal, 8> values;
    for (std::size_t i = 0; i < kTexts.size(); ++i) values[i] = Decimal::fromString(kTexts[i]);
    return values;
}

void BM_Int128Add(benchmark::State& state) {
    u128 sum = 0;
    // 1.08512 scaled by 10^18, which still fits in 64 bits. The unsigned sum wraps modulo 2^128,
    // so a long run stays well defined.
    u128 step = 1'085'120'000'000'000'000ULL;
    for (auto _ : state) {
        // Makes the compiler assume step may have changed; otherwise it could fold the additions
        // into one multiplication.
        benchmark::DoNotOptimize(step);
        sum += step;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Int128Add);

// A pointer to member carries no default arguments, so the rounding mode has to be passed
// explicitly in the call.
template <Decimal (Decimal::*Operation)(const Decimal&, Decimal::RoundingMode) const>
void BM_DecimalExact(benchmark::State& state) {
    const auto values = decimals();
    std::size_t i = 0;
    for (auto _ : state) {
        const Decimal& a = values[i % values.size()];
        // A stride of 3 over 8 values puts each on both sides once in eight iterations: i = 0
        // pairs 1.08512 with -12.5, and i = 5 wraps round to pair 1234567.891011 with 1.08512. No
        // value is zero, so divide never gets a zero divisor.
        const Decimal& b = values[(i + 3) % values.size()];
        benchmark::DoNotOptimize((a.*Operation)(b, Decimal::RoundingMode::Plain));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecimalExact<&Decimal::add>)->Name("BM_DecimalExact/add");
BENCHMARK(BM_DecimalExact<&Decimal::subtract>)->Name("BM_DecimalExact/subtract");
BENCHMARK(BM_DecimalExact<&Decimal::multiply>)->Name("BM_DecimalExact/multiply");
BENCHMARK(BM_DecimalExact<&Decimal::divide>)->Name("BM_DecimalExact/divide");

// The operation in a rounding mode, then rounded to two places, as amounts are.
template <Decimal (Decimal::*Operation)(const Decimal&, Decimal::RoundingMode) const>
void BM_DecimalRounded(benchmark::State& state) {
    const auto values = decimals();
    std::size_t i = 0;
    for (auto _ : state) {
        const Decimal& a = values[i % values.size()];
        const Decimal& b = values[(i + 3) % values.size()];
        // At i = 6 multiply gives 0.5 x 0.01 = 0.005, which rounds up to 0.01.
        benchmark::DoNotOptimize((a.*Operation)(b, Decimal::RoundingMode::Up).rounded(2, Decimal::RoundingMode::Up));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecimalRounded<&Decimal::add>)->Name("BM_DecimalRounded/add");
BENCHMARK(BM_DecimalRounded<&Decimal::multiply>)->Name("BM_DecimalRounded/multiply");
BENCHMARK(BM_DecimalRounded<&Decimal::divide>)->Name("BM_DecimalRounded/divide");

// Whole string operations: read two texts, combine, write the result.
void BM_PriceStringExact(benchmark::State& state) {
    // The range argument is cast straight to the enum, so the type number in a reported name is
    // the enum's numeric value.
    const auto type = static_cast<PXMPriceOperationType>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            calculateTwoPriceOperationWithType(type, kTexts[i % kTexts.size()], kTexts[(i + 3) % kTexts.size()]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PriceStringExact)->DenseRange(0, 3)->ArgName("type");

void BM_PriceStringRounded(benchmark::State& state) {
    const auto type = static_cast<PXMPriceOperationType>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculateTwoPriceOperationWithType(type, kTexts[i % kTexts.size()],
                                                                    kTexts[(i + 3) % kTexts.size()], 2,
                                                                    Decimal::RoundingMode::Plain, std::nullopt));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PriceStringRounded)->DenseRange(0, 3)->ArgName("type");

}  // namespace
