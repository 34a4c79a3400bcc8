#!/usr/bin/env bash
# Compiles the library for the phone's processor, then builds everything and runs every test, once
# optimised and once under the sanitizers, and then each fuzzer for a few seconds. Needs no display and no
# sound card.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/format.sh --check
cmake --preset arm64
cmake --build --preset arm64
for preset in release sanitize fuzz; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
