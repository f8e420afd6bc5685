#!/usr/bin/env bash
# Measures the release build side by side with a bare Qt window in the same run:
#  - start-up to the first drawn window (median of N runs each, offscreen), and its ratio to a bare window
#    and to a bare window showing one line of text (which, like any window with text, loads the fonts);
#  - opening and drawing the largest class (45 students x 11 categories x 45 grades);
#  - the largest printouts to PDF.
# Usage: benchmarks/run.sh [runs]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$(nproc)" --target startup_bare startup_bare_text startup_quillory bench_largestclass \
    $(grep -o 'quillory_test(bench_[a-z]*' tests/CMakeLists.txt | sed 's/quillory_test(//' | sort -u) >/dev/null

export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false'
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" XDG_DOCUMENTS_DIR="$home/Documents"
mkdir -p "$XDG_CONFIG_HOME/Quilly" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A complete profile, so the start-up does not stop at the profile board, and zoom 100 % as the bare window.
printf '[User]\nschool=Benchmark School\nteacher=Ms. Bench\ngrade%%20level=5\nsubject=Science\nfail%%20limit=70\n[Display]\nzoom=100\n' \
    > "$XDG_CONFIG_HOME/Quilly/Quilly.conf"

median_ms() { # program: median wall time of $runs runs, in milliseconds
    local times=()
    for _ in $(seq "$runs"); do
        local t0 t1
        t0=$(date +%s%N)
        "$1" >/dev/null 2>&1
        t1=$(date +%s%N)
        times+=($(((t1 - t0) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m=a[int((NR+1)/2)]; printf "%.1f", m/1000}'
}

for probe in startup_bare startup_bare_text startup_quillory; do "build-release/benchmarks/$probe"; done # warm the caches
bare=$(median_ms build-release/benchmarks/startup_bare)
text=$(median_ms build-release/benchmarks/startup_bare_text)
app=$(median_ms build-release/benchmarks/startup_quillory)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }
echo "Start-up to first drawn window (median of $runs): bare Qt window ${bare} ms, bare window with a line of" \
     "text ${text} ms, Quillory ${app} ms; ratio $(ratio "$app" "$bare") to the bare window (goal: at most 1.2)," \
     "$(ratio "$app" "$text") to the one with text"

for bench in build-release/tests/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    (cd "$home" && "$OLDPWD/$bench" -median 5 2>&1 | grep -E '^RESULT|msecs per' | paste - - |
        sed -E 's/RESULT : [A-Za-z]+::([A-Za-z_]+)\(?\)?:?/\1/; s/ +/ /g')
done
