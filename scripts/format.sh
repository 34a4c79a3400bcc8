#!/usr/bin/env bash
# Formats every C++ source in place, or with --check only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run --Werror)
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format "${options[@]}"
