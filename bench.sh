#!/usr/bin/env bash
# Measures speed and memory, each figure against a reference of the same run. Best on a quiet machine.
# Options go to Google Benchmark, as in ./bench.sh --benchmark_filter=GameFrame.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target benchmarks
exec build/release/bench/benchmarks "$@"
