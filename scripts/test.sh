#!/usr/bin/env bash
# Installs what is missing, builds every target warning-free and runs all tests, then builds
# the tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

run_suite() {
    local dir="$1"; shift
    cmake -S "$root" -B "$dir" -G Ninja -DTARNWICK_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

echo "== Release build and tests"
run_suite "$root/build-test" -DCMAKE_BUILD_TYPE=Release
echo "== Sanitizer build (ASan, UBSan) and tests"
# -O1 without debug information keeps the instrumented build quick on a small machine.
run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 \
    -DTARNWICK_SANITIZE=ON -DTARNWICK_BUILD_BENCH=OFF
