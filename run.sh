#!/usr/bin/env bash
# Builds the player and the sample game, then plays. Options go to the player: see ./run.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh"
(
    cd "$root"
    cmake --preset release >/dev/null
    cmake --build --preset release --target game
)
exec "$root/build/release/diptych" "$@"
