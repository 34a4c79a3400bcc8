#!/usr/bin/env bash
# Builds everything and runs every test, once optimised and once under the sanitizers.
# Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/format.sh --check
for preset in release sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
