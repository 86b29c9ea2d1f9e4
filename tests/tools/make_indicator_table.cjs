// Works out the expected values of the indicator scripts on the fixed
// candles of tests/data/kline_candles.json and writes them to
// tests/data/indicator_expected.json, which the tests compare against.
//
//   cd tests/tools && npm ci && node make_indicator_table.cjs
//
// SMA, EMA, Bollinger bands, MACD, RSI and ATR come from the pinned
// `technicalindicators` package; KDJ and BBI, which it lacks, are computed
// here from their written formulas. A null marks a candle without a value
// (the scripts give the gap marker there).
const fs = require('fs');
const path = require('path');
const ti = require('technicalindicators');

const dataDir = path.join(__dirname, '..', 'data');
const candles = JSON.parse(fs.readFileSync(path.join(dataDir, 'kline_candles.json'), 'utf8'));
const close = candles.map((c) => Number(c.c));
const high = candles.map((c) => Number(c.h));
const low = candles.map((c) => Number(c.l));
const volume = candles.map((c) => Number(c.f));
const count = candles.length;

// A result list that starts late, placed at its candles with nulls before.
function aligned(values) {
  return Array(count - values.length).fill(null).concat(values);
}

function seriesRows(series) {
  const rows = [];
  for (let i = 0; i < count; i++) {
    const row = {};
    for (const [name, values] of Object.entries(series)) row[name] = values[i] === undefined ? null : values[i];
    rows.push(row);
  }
  return rows;
}

function perPeriod(prefix, periods, compute) {
  const series = {};
  for (const period of periods) series[prefix + period] = compute(period);
  return seriesRows(series);
}

const sma = (values, period) => aligned(ti.SMA.calculate({ period, values }));
const ema = (values, period) => aligned(ti.EMA.calculate({ period, values }));

function bollinger(period, width) {
  const bands = aligned(ti.BollingerBands.calculate({ period, stdDev: width, values: close }));
  return seriesRows({
    m: bands.map((b) => (b ? b.middle : null)),
    t: bands.map((b) => (b ? b.upper : null)),
    b: bands.map((b) => (b ? b.lower : null)),
  });
}

function macd(short, long, m) {
  const out = aligned(ti.MACD.calculate({
    values: close, fastPeriod: short, slowPeriod: long, signalPeriod: m,
    SimpleMAOscillator: false, SimpleMASignal: false,
  }));
  return seriesRows({
    DIFF: out.map((o) => (o ? o.MACD : null)),
    DEA: out.map((o) => (o && o.signal !== undefined ? o.signal : null)),
    STICK: out.map((o) => (o && o.histogram !== undefined ? 2 * o.histogram : null)),
  });
}

// The package's RSI rounds to two places; its Wilder averages do not, so the
// index is formed from them.
function rsi(period) {
  const gains = aligned(ti.AverageGain.calculate({ period, values: close }));
  const losses = aligned(ti.AverageLoss.calculate({ period, values: close }));
  return gains.map((gain, i) => {
    const loss = losses[i];
    if (gain === null || loss === null) return null;
    if (loss === 0) return 100;
    if (gain === 0) return 0;
    return 100 - 100 / (1 + gain / loss);
  });
}

function atr(period) {
  return seriesRows({ ATR: aligned(ti.ATR.calculate({ period, high, low, close })) });
}

function kdj(n, m1, m2) {
  const k = Array(count).fill(null);
  const d = Array(count).fill(null);
  const j = Array(count).fill(null);
  let lastK = 50;
  let lastD = 50;
  for (let i = n - 1; i < count; i++) {
    const lowest = Math.min(...low.slice(i - n + 1, i + 1));
    const highest = Math.max(...high.slice(i - n + 1, i + 1));
    const rsv = highest > lowest ? ((close[i] - lowest) / (highest - lowest)) * 100 : 50;
    lastK = (lastK * (m1 - 1) + rsv) / m1;
    lastD = (lastD * (m2 - 1) + lastK) / m2;
    k[i] = lastK;
    d[i] = lastD;
    j[i] = 3 * lastK - 2 * lastD;
  }
  return seriesRows({ k, d, j });
}

function bbi(periods) {
  const averages = periods.map((p) => sma(close, p));
  const values = averages[0].map((_, i) =>
    averages.some((a) => a[i] === null) ? null : averages.reduce((sum, a) => sum + a[i], 0) / averages.length);
  return seriesRows({ BBI: values });
}

const table = {
  conventions: [
    'EMA: factor 2/(n+1), seeded with the simple average of the first n values',
    'BOLL: middle = SD-row simple average, bands = WIDTH population standard deviations',
    'RSI: Wilder averages of gains and losses (factor 1/n) seeded with their simple average; no loss 100, no gain 0',
    'MACD: DIFF = EMA(SHORT) - EMA(LONG), DEA = EMA(M) of DIFF, STICK = 2 x (DIFF - DEA)',
    'KDJ: RSV over n rows, K and D smoothed by 1/m1 and 1/m2 from a seed of 50, J = 3K - 2D; no range gives RSV 50',
    'ATR: true range from the second row, Wilder average over n rows seeded with the simple average',
    'BBI: mean of the simple averages of the given periods',
    'null: no value at that candle (the scripts give the gap marker)',
  ],
  generator: 'technicalindicators ' + require('technicalindicators/package.json').version,
  candles: 'kline_candles.json',
  indicators: {
    MA: { param: [5, 10, 20, 40], rows: perPeriod('MA', [5, 10, 20, 40], (p) => sma(close, p)) },
    EMA: { param: [5, 10, 20, 40], rows: perPeriod('EMA', [5, 10, 20, 40], (p) => ema(close, p)) },
    BOLL: { param: { SD: 12, WIDTH: 2 }, rows: bollinger(12, 2) },
    MACD: { param: { SHORT: 12, LONG: 26, M: 9 }, rows: macd(12, 26, 9) },
    KDJ: { param: { n: 9, m1: 3, m2: 3 }, rows: kdj(9, 3, 3) },
    RSI: { param: [6, 12, 24], rows: perPeriod('RSI', [6, 12, 24], rsi) },
    MAVOL: { param: [5, 10, 20, 40], rows: perPeriod('MAVOL', [5, 10, 20, 40], (p) => sma(volume, p)) },
    BBI: { param: [3, 6, 12, 24], rows: bbi([3, 6, 12, 24]) },
    ATR: { param: { n: 14 }, rows: atr(14) },
  },
};
fs.writeFileSync(path.join(dataDir, 'indicator_expected.json'), JSON.stringify(table, null, 1) + '\n');
console.log('wrote', Object.keys(table.indicators).length, 'indicators over', count, 'candles');
