#!/usr/bin/env bash
# Installs what is missing and checks that every source is formatted; builds every target
# warning-free with GCC and runs all tests; builds everything again with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer and runs the tests once more; runs the tests that start threads
# under ThreadSanitizer; then fuzzes each reader of outside input for a while
# (TARNWICK_FUZZ_SECONDS, 60 unless set; 0 builds the fuzzers only).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"
fuzz_seconds="${TARNWICK_FUZZ_SECONDS:-60}"
export QT_QPA_PLATFORM=offscreen

run_suite() {
    local dir="$1"; shift
    cmake -S "$root" -B "$dir" -G Ninja -DTARNWICK_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

# Runs one fuzzer from its seed corpus; new inputs go to a scratch folder, not the tree. On a
# crash the fuzzer's report, with the input that caused it, is shown.
fuzz() {
    local dir="$1" target="$2" corpus="$3" dict="$4" work
    work="$(mktemp -d)"
    mkdir "$work/corpus"
    if ! (cd "$work" && "$dir/$target" -max_total_time="$fuzz_seconds" -timeout=10 \
            -dict="$root/fuzz/$dict" corpus "$root/fuzz/corpus/$corpus" >log 2>&1); then
        cat "$work/log"
        echo "$target failed; the input is in $work"
        return 1
    fi
    echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/log")"
    rm -rf "$work"
}

echo "== Format check"
# Every source as clang-format writes it, so that no commit has to mend formatting alone.
(cd "$root" && find src tests bench $(ls -d fuzz 2>/dev/null) \( -name '*.h' -o -name '*.cpp' \) \
    -print0 | xargs -0 clang-format --dry-run -Werror)

echo "== Release build (GCC) and tests"
run_suite "$root/build-test" -DCMAKE_BUILD_TYPE=Release
echo "== clang build with the sanitizers (ASan, UBSan) and tests"
# With clang the whole tree is kept building with both compilers at the cost of one build; it
# also makes the fuzzers. -O1 without debug information keeps the instrumented build quick on
# a small machine.
run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 \
    -DCMAKE_CXX_COMPILER=clang++ -DTARNWICK_SANITIZE=ON
echo "== ThreadSanitizer build and the tests that start threads"
# The tournaments on several threads, in process and through tarnwick-cli, and the brain, which
# reads commands while it thinks.
threaded='^(CycleRunner|TournamentRandom|TournamentSuite|TournamentCli|GamesFileCli|ReportCli)\.'
threaded+='|^(BrainCommandQueueTest|BrainDeepeningTest)\.|Brain[A-Za-z]*PipeTest\.'
threads_dir="$root/build-threads"
cmake -S "$root" -B "$threads_dir" -G Ninja -DTARNWICK_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DTARNWICK_SANITIZE_THREADS=ON -DTARNWICK_BUILD_UI=OFF \
    -DTARNWICK_BUILD_BENCH=OFF
cmake --build "$threads_dir" -j "$jobs"
# Some kernels spread memory mappings wider than the sanitizer's layout allows; without address
# randomisation it runs everywhere.
fixed_layout=()
if setarch "$(uname -m)" -R true 2>/dev/null; then fixed_layout=(setarch "$(uname -m)" -R); fi
(cd "$threads_dir" &&
    "${fixed_layout[@]}" ctest --output-on-failure -j "$jobs" --timeout 600 -R "$threaded")
if ((fuzz_seconds > 0)); then
    echo "== Fuzzing each reader for $fuzz_seconds seconds"
    fuzz "$root/build-sanitize" RecordFuzz record fields.dict &
    fuzz "$root/build-sanitize" SuiteListFuzz suite fields.dict &
    fuzz "$root/build-sanitize" BrainFuzz brain brain.dict &
    failed=0
    for _ in 1 2 3; do wait -n || failed=1; done
    ((failed == 0))
fi
