#!/usr/bin/env bash
# Builds everything and runs every test, once optimised and once under the sanitizers, and then each
# fuzzer for a few seconds, and compiles the library for the phone's processor. Needs no display and no
# sound card.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/format.sh --check
for preset in release sanitize fuzz; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
cmake --preset arm64
cmake --build --preset arm64
