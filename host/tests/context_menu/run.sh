#!/usr/bin/env bash
# A right click shows the editing menu wherever it lands (editable text, a link, the
# page itself) and never the view's navigation or link items.
set -uo pipefail
probe=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/run" && chmod 700 "$scratch/run"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" GDK_BACKEND=x11
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache"
export GTK_A11Y=none NO_AT_BRIDGE=1
unset DBUS_SESSION_BUS_ADDRESS
xvfb-run -a dbus-run-session -- "$probe" >"$scratch/out" 2>"$scratch/log"
status=$?
failures=0
for where in editable link page; do
  line=$(grep "^menu $where:" "$scratch/out")
  [ "$line" = "menu $where: Cut Copy Paste PasteAsPlainText SelectAll" ] || {
    echo "FAIL: $where: ${line:-no menu}"
    failures=$((failures + 1))
  }
done
[ "$status" -eq 0 ] && [ "$failures" -eq 0 ] || { grep -v CONSOLE "$scratch/log" | tail -n 20; exit 1; }
