#!/usr/bin/env bash
# Installs what is missing, builds Tarnwick and starts the window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build"
if [[ -x "$root/build/tarnwick" ]]; then
    exec "$root/build/tarnwick" "$@"
fi
exec "$root/build/tarnwick-cli" --help
