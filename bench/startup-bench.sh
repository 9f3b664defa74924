#!/usr/bin/env bash
# Start-up benchmark: launches the dictionary and a Qt Widgets hello-world
# (build/bench/startup-hello) in turn on a virtual X display and prints the
# medians beside their goals: launch to the splash's first paint against the
# hello-world's window, splash closed to the main window painted, and the
# resident memory once the main window shows.
#   bench/startup-bench.sh [RUNS]        (default 9; BUILD_DIR as for the scripts)
# The program reports its steps itself when DICT_STARTUP_PROBE is set.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
RUNS="${1:-9}"
PROGRAM="$BUILD_DIR/dictionary"
HELLO="$BUILD_DIR/bench/startup-hello"
for f in "$PROGRAM" "$HELLO"; do
  [ -x "$f" ] || { echo "startup-bench: $f is missing; build first (scripts/test.sh or cmake --build)" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "startup-bench: needs Xvfb (apt-get install xvfb)" >&2; exit 2; }

work="$(mktemp -d)"
disp=":$((200 + RANDOM % 100))"
Xvfb "$disp" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work" "${run_parent:-}"' EXIT
sleep 0.5
export DISPLAY="$disp" QT_QPA_PLATFORM=xcb
# Settings of their own, kept from run to run: every counted start is a later
# start, as most are.
# The runtime folder (the single-instance lock) on a memory file system when
# there is one, as a desktop session's /run/user/UID is: on a disk, the lock
# file's sync alone costs milliseconds.
run_parent="$work"
[ -d /dev/shm ] && [ -w /dev/shm ] && run_parent="$(mktemp -d -p /dev/shm)"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$run_parent/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export DICT_RESOURCES_DIR="${DICT_RESOURCES_DIR:-$BUILD_DIR/resources}"

# Prints "<field of the probe line> ..." for one launch: ms to each step, kB.
run_program() {
  local start out
  start=$(date +%s%N)
  DICT_STARTUP_PROBE=1 timeout 30 "$PROGRAM" 2>"$work/err" >/dev/null || true
  awk -v s="$start" '
    $1 == "probe" && $2 == "splash-painted" { sp = ($3 - s) / 1e6 }
    $1 == "probe" && $2 == "splash-closed"  { sc = ($3 - s) / 1e6 }
    $1 == "probe" && $2 == "main-painted"   { mp = ($3 - s) / 1e6; rss = $4 }
    END { if (sp && sc && mp) printf "%.1f %.1f %d\n", sp, mp - sc, rss }' "$work/err"
}
run_hello() {
  local start
  start=$(date +%s%N)
  timeout 30 "$HELLO" 2>"$work/err" >/dev/null || true
  awk -v s="$start" '$1 == "probe" && $2 == "window-painted" { printf "%.1f %d\n", ($3 - s) / 1e6, $4 }' "$work/err"
}

run_program >/dev/null   # first start: settings written, caches warm
run_hello >/dev/null
: >"$work/program" ; : >"$work/hello"
for _ in $(seq "$RUNS"); do
  run_program >>"$work/program"
  run_hello >>"$work/hello"
done
[ -s "$work/program" ] && [ -s "$work/hello" ] || { echo "startup-bench: no probe lines (see $work/err)" >&2; exit 1; }

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
splash=$(cut -d' ' -f1 "$work/program" | median)
main=$(cut -d' ' -f2 "$work/program" | median)
rss=$(cut -d' ' -f3 "$work/program" | median)
hello=$(cut -d' ' -f1 "$work/hello" | median)
hello_rss=$(cut -d' ' -f2 "$work/hello" | median)
echo "# $(wc -l <"$work/program") starts of each, in turn; medians"
printf '%-36s %10s %10s %s\n' "measure" "program" "hello" "goal"
printf '%-36s %10.1f %10.1f %s\n' "launch -> first window painted, ms" "$splash" "$hello" "ratio <= 1.2"
awk -v a="$splash" -v b="$hello" 'BEGIN { printf "%-36s %10.2f %10s %s\n", "  ratio", a / b, "", "<= 1.20" }'
printf '%-36s %10.1f %10s %s\n' "splash closed -> main window, ms" "$main" "" "keep (70-78 before)"
awk -v a="$rss" -v b="$hello_rss" 'BEGIN { printf "%-36s %10.1f %10.1f %s\n", "resident memory at first show, MB", a / 1024, b / 1024, "<= 38" }'
