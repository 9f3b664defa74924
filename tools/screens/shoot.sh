#!/usr/bin/env bash
# Runs a program on a virtual X display under a real window manager (openbox)
# and takes screenshots between scripted steps, for checking what users see.
#   shoot.sh [-s WxH] [-w SECONDS] STEP... -- COMMAND [ARGS...]
# Steps run in order after the first wait: -k "xdotool args" (sent as given,
# e.g. -k "type apple" -k "key Return"), -p SECONDS (pause), -o OUT.png (the
# whole screen), -x "shell command" (run with DISPLAY set, e.g. xwininfo).
# The program starts with empty settings folders unless XDG_CONFIG_HOME and
# XDG_DATA_HOME are set. Needs Xvfb, openbox, xdotool and imagemagick.
set -u
size=1024x600; wait_s=3; steps=()
while [ $# -gt 0 ]; do
  case $1 in
    -s) size=$2; shift 2 ;;
    -w) wait_s=$2; shift 2 ;;
    -k|-p|-o|-x) steps+=("$1" "$2"); shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { sed -n '2,9p' "$0"; exit 2; }
for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "shoot.sh: $tool is missing" >&2; exit 2; }
done
scratch=$(mktemp -d)
export XDG_CONFIG_HOME="${XDG_CONFIG_HOME:-$scratch/config}" XDG_DATA_HOME="${XDG_DATA_HOME:-$scratch/data}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$scratch/run}"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
disp=:$((200 + RANDOM % 300))
Xvfb "$disp" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 & xvfb=$!
app=""; wm=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
sleep 0.5
export DISPLAY=$disp
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
QT_QPA_PLATFORM=xcb "$@" >"$scratch/app.log" 2>&1 & app=$!
sleep "$wait_s"
i=0
while [ $i -lt ${#steps[@]} ]; do
  kind=${steps[$i]}; arg=${steps[$((i + 1))]}; i=$((i + 2))
  case $kind in
    -k) xdotool $arg; sleep 0.3 ;;
    -p) sleep "$arg" ;;
    -o) import -window root "$arg" && echo "saved $arg" ;;
    -x) bash -c "$arg" ;;
  esac
done
echo "--- program output"; cat "$scratch/app.log"
