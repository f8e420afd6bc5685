#!/usr/bin/env bash
# Measures the release build side by side with a bare Qt window in the same run:
#  - start-up to the first drawn window (median of N runs each, offscreen), and its ratio to a bare window
#    showing one line of text (which, like any window with text, loads the fonts) and to an empty one;
#    whole runs, shut-down included, beside them;
#  - opening and drawing the largest class (45 students x 11 categories x 45 grades);
#  - the largest printouts to PDF.
# Usage: benchmarks/run.sh [runs]   (default 30); STARTUP_ONLY=1 benchmarks/run.sh [runs] stops after start-up.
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

# Runs the three probes $runs times, taking turns so that a change in the machine's load falls on all of them
# alike. For each probe: the median time from launch to the first drawn window (the probe prints the wall
# clock once it has drawn) and from launch to the end of the process, in milliseconds.
probes=(startup_bare startup_bare_text startup_quillory)
declare -A drawn whole
for probe in "${probes[@]}"; do "build-release/benchmarks/$probe" >/dev/null 2>&1; done # warm the caches
for _ in $(seq "$runs"); do
    for probe in "${probes[@]}"; do
        t0=${EPOCHREALTIME/[.,]/}
        "build-release/benchmarks/$probe" >"$home/shown" 2>/dev/null
        t1=${EPOCHREALTIME/[.,]/}
        drawn[$probe]+="$(($(tail -n 1 "$home/shown") - t0)) "
        whole[$probe]+="$((t1 - t0)) "
    done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'; }
bare=$(median <<<"${drawn[startup_bare]}")
text=$(median <<<"${drawn[startup_bare_text]}")
app=$(median <<<"${drawn[startup_quillory]}")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }
echo "Start-up to the first drawn window (median of $runs): bare Qt window ${bare} ms, bare window with a line" \
     "of text ${text} ms, Quillory ${app} ms; ratio $(ratio "$app" "$text") to the window with text (goal: at" \
     "most 1.2), $(ratio "$app" "$bare") to the empty window"
echo "Whole runs, shut-down included (median of $runs): bare $(median <<<"${whole[startup_bare]}") ms," \
     "with text $(median <<<"${whole[startup_bare_text]}") ms, Quillory $(median <<<"${whole[startup_quillory]}") ms"

[ -n "${STARTUP_ONLY:-}" ] && exit 0
for bench in build-release/tests/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    (cd "$home" && "$OLDPWD/$bench" -median 5 2>&1 | grep -E '^RESULT|msecs per' | paste - - |
        sed -E 's/RESULT : [A-Za-z]+::([A-Za-z_]+)\(?\)?:?/\1/; s/ +/ /g')
done
