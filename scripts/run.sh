#!/usr/bin/env bash
# Installs what is missing, builds Tarnwick and starts the window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
# The programs only: the tests and benchmarks are built by the test command.
cmake --build "$root/build" --target tarnwick tarnwick-cli pbrain-tarnwick
if [[ -x "$root/build/tarnwick" ]]; then
    exec "$root/build/tarnwick" "$@"
fi
exec "$root/build/tarnwick-cli" --help
