#!/usr/bin/env bash
# Runs the desktop end-to-end tests against the built program on a private X display and
# session bus, with a scratch home so nothing of the user's is read or written.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/run" && chmod 700 "$scratch/run"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache" XDG_CONFIG_HOME="$scratch/home/.config"
export GTK_A11Y=none NO_AT_BRIDGE=1
export VELLIT_APP="$top/build/host/tamsel-vellit-lite"
# A bus address left over from elsewhere may point at a dead bus, which WebKit's sandbox
# does not survive; dbus-run-session provides a live one.
unset DBUS_SESSION_BUS_ADDRESS
# Test files may be named on the command line; all of them by default.
[ $# -gt 0 ] || set -- "$here"/*.test.mjs
xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- "$here/desktop-session.sh" "$@"
