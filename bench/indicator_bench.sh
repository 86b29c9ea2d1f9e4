#!/bin/sh
# Times every chart indicator on 1,000 candles twice: in the bundle's Lua
# scripts (a fresh interpreter per computation) and in the Node package the
# values are checked against. Build the bench program first (a release
# build gives the meaningful numbers), then from the source root:
#   bench/indicator_bench.sh [build folder, default build/release]
# The Node side needs the package installed once: cd tests/tools && npm ci
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
VEXLIN_RESOURCES=$root/resources "$build/bench/vexlin_bench" --benchmark_filter='BM_Indicator' \
  --benchmark_format=console | grep -E 'BM_Indicator|Benchmark'
node "$root/bench/indicator_bench.cjs"
