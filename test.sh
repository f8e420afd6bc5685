#!/usr/bin/env bash
# Builds Quillory and runs every test: the normal build with g++, the include and naming checks, the same
# tests built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, and a short fixed run of the
# file-reader fuzzers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs="$(nproc)"

echo "== build and test (g++)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== include directions and naming (clang-tidy)"
scripts/check-includes.sh
# clang-tidy reads the g++ build's compile commands, without any compiler launcher in front.
mkdir -p build/tidy
sed -E 's#"[^" ]*ccache #"#' build/compile_commands.json >build/tidy/compile_commands.json
run-clang-tidy -p build/tidy -j"$jobs" -quiet "^$PWD/src/.*\.cpp\$" >build/tidy/report.txt 2>&1 || {
    grep -E "(warning|error):" build/tidy/report.txt || tail -n 40 build/tidy/report.txt
    echo "clang-tidy found names against .clang-tidy"
    exit 1
}

echo "== build and test (clang, AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQUILLORY_SANITIZE=ON \
    -DQUILLORY_FUZZ=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzz the file readers (fixed time each)"
scripts/fuzz.sh 30 build-asan
echo "== all tests passed"
