#!/usr/bin/env bash
# The README's run command as a user meets it: scripts/run.sh in the checkout,
# on a fresh home folder, headless. A first run looks a word up; a second run
# shows it again. Each run must show the main window with a result, end
# cleanly on SIGTERM and leave every file where the README says it is.
#   tests/smoke/run-command.sh BUILD_DIR
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="$(cd "${1:?build folder}" && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "run-command smoke test: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/  | /' "$work/stderr" >&2; exit 1; }

# The README's places: ~/.config and ~/.local/share of a fresh home.
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME DICT_RESOURCES_DIR DICT_ALERT_ANSWER_MS DICT_MODAL_CLOSE_MS
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen DICT_REPORT_READY=1
# An update check, should one start, goes nowhere.
export DICT_VERSIONS_URL=http://127.0.0.1:9/versions.txt
prefs="$HOME/.config/Tolvek/English-Spanish Dict"
data="$HOME/.local/share/Tolvek/English-Spanish Dict"

# A zombie still answers kill -0: only a running process counts.
running() { local state; state=$(ps -o stat= -p "$1" 2>/dev/null) && [ "${state:0:1}" != Z ]; }

# One run: starts the command, waits for its readiness line, ends it by SIGTERM.
run() {
    : >"$work/stderr"
    BUILD_DIR="$BUILD_DIR" "$ROOT/scripts/run.sh" "$@" >/dev/null 2>"$work/stderr" &
    local pid=$! waited=0
    until grep -q '^ready: ' "$work/stderr"; do
        running "$pid" || { wait "$pid"; fail "scripts/run.sh $* ended with status $? before the window showed a result"; }
        [ $waited -lt 2400 ] || { kill -KILL "$pid"; fail "scripts/run.sh $* showed no result within 240 s"; }
        sleep 0.1; waited=$((waited + 1))
    done
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    [ $status -eq 0 ] || fail "scripts/run.sh $* ended with status $status on SIGTERM"
    sed -n 's/^ready: //p' "$work/stderr" | head -n 1
}

first=$(run house) || exit 1
case "$first" in ""|"Found: 0") fail "the look-up of \"house\" showed \"$first\"";; esac
[ -s "$prefs/Preferences_02" ] || fail "no settings file at $prefs/Preferences_02"
[ -s "$data/Application Startup Settings PPC" ] || fail "no start-up snapshot in $data"
ls "$data/Links/"*/01.txt >/dev/null 2>&1 || fail "no links folder with its files in $data/Links"

second=$(run) || exit 1
[ "$second" = "$first" ] || fail "the second start showed \"$second\", not the last result \"$first\""
[ -s "$prefs/Preferences_02 2" ] || fail "no settings backup at $prefs/Preferences_02 2"
echo "run-command smoke test: both runs showed \"$first\" and ended cleanly"
