#!/usr/bin/env bash
# Without any session bus the program still starts, as a lone instance: its window
# appears on a private display. (With no bus address and no dbus-launch on its search
# path, nothing can start a bus for it.)
set -u
app=$1
if [ "${VELLIT_INSIDE_DISPLAY:-}" != 1 ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/home" "$scratch/run" "$scratch/bin" && chmod 700 "$scratch/run"
  export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" GTK_A11Y=none NO_AT_BRIDGE=1
  export VELLIT_INSIDE_DISPLAY=1 VELLIT_EMPTY_PATH="$scratch/bin"
  unset DBUS_SESSION_BUS_ADDRESS
  xvfb-run -a "$0" "$app"
  exit
fi
env PATH="$VELLIT_EMPTY_PATH" "$app" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 150); do
  if xwininfo -root -tree | grep -q '"Tamsel Vellit Lite"'; then
    kill "$pid"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || { echo "the program ended without a window"; exit 1; }
  sleep 0.1
done
kill "$pid"
echo "no window after 15 seconds"
exit 1
