#!/usr/bin/env bash
# What the page keeps in its local storage is there again after the program ended and
# started anew: one run stores a value and ends at once, the next one reads it.
set -euo pipefail
probe=$1
scratch=$(mktemp -d)
trap 'status=$?; [ $status -eq 0 ] || grep -v CONSOLE "$scratch/log" | tail -n 20; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/run" && chmod 700 "$scratch/run"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache"
export GTK_A11Y=none NO_AT_BRIDGE=1
unset DBUS_SESSION_BUS_ADDRESS
in_session() { xvfb-run -a dbus-run-session -- "$@" 2>>"$scratch/log" | sed -n 's/^answer: //p'; }

[ "$(in_session "$probe" print vellit-lite.session)" = "(none)" ] || { echo "storage was not empty at first"; exit 1; }
[ "$(in_session "$probe" store vellit-lite.session 'working copy ✓')" = stored ] || { echo "could not store"; exit 1; }
kept=$(in_session "$probe" print vellit-lite.session)
[ "$kept" = 'working copy ✓' ] || { echo "after a restart the page found: $kept"; exit 1; }
ls "$XDG_DATA_HOME/tamsel-vellit-lite" >/dev/null || { echo "nothing in the data folder"; exit 1; }
