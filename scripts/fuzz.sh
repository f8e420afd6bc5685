#!/usr/bin/env bash
# Runs each file-reader fuzz target for the given number of seconds (30 unless told), seeded with the test
# fixtures in tests/data (the largest class and the broken files among them). New inputs are kept in
# <build>/corpus/<target>, so a later run goes on from there. The build folder must hold a clang build made
# with -DQUILLORY_SANITIZE=ON -DQUILLORY_FUZZ=ON (see test.sh).
#   scripts/fuzz.sh [seconds] [build folder]      e.g. scripts/fuzz.sh 3600 build-asan
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build="${2:-build-asan}"
found=0
for fuzzer in "$build"/fuzz/fuzz_*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
    found=1
    corpus="$build/corpus/$(basename "$fuzzer")"
    mkdir -p "$corpus"
    echo "== $(basename "$fuzzer") for ${seconds} s"
    # max_len takes the largest class (about 130 KB) whole. Leaks are not checked (fontconfig leaks at
    # exit); allocation stacks and fill bytes are left out, which makes large inputs several times faster.
    # To see where a crashing input's memory came from, run the target on it alone with the default options.
    ASAN_OPTIONS=detect_leaks=0:malloc_context_size=0:max_malloc_fill_size=0 \
        "$fuzzer" -max_total_time="$seconds" -max_len=262144 -timeout=10 -detect_leaks=0 "$corpus" tests/data
done
[ "$found" = 1 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }
