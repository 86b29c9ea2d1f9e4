// The Node side of indicator_bench.sh: the pinned `technicalindicators`
// package on the same 1,000 candles as indicator_bench.cpp, each indicator
// with the parameters the chart uses, timed over many runs.
const path = require('path');
const ti = require(path.join(__dirname, '..', 'tests', 'tools', 'node_modules', 'technicalindicators'));

const count = 1000;
const price = (i) => 1.1 + 0.01 * Math.sin(i / 7) + 0.005 * Math.cos(i / 3);
// Prices arrive as five-decimal texts, as the scripts receive them.
const rows = [];
for (let i = 0; i < count; i++) {
  const open = price(i - 1).toFixed(5);
  const close = price(i).toFixed(5);
  rows.push({
    open, close,
    high: (Math.max(open, close) + 0.002).toFixed(5),
    low: (Math.min(open, close) - 0.002).toFixed(5),
  });
}

const closes = () => rows.map((r) => Number(r.close));
const runs = {
  MA: () => [5, 10, 20, 40].map((period) => ti.SMA.calculate({ period, values: closes() })),
  EMA: () => [5, 10, 20, 40].map((period) => ti.EMA.calculate({ period, values: closes() })),
  BOLL: () => ti.BollingerBands.calculate({ period: 12, stdDev: 2, values: closes() }),
  MACD: () => ti.MACD.calculate({
    values: closes(), fastPeriod: 12, slowPeriod: 26, signalPeriod: 9,
    SimpleMAOscillator: false, SimpleMASignal: false,
  }),
  RSI: () => [6, 12, 24].map((period) => ti.RSI.calculate({ period, values: closes() })),
};

for (const [name, run] of Object.entries(runs)) {
  for (let i = 0; i < 20; i++) run();  // warm up the JIT
  const iterations = 200;
  const start = process.hrtime.bigint();
  for (let i = 0; i < iterations; i++) run();
  const ms = Number(process.hrtime.bigint() - start) / 1e6 / iterations;
  console.log(`node technicalindicators ${name.padEnd(5)} ${ms.toFixed(3)} ms`);
}
