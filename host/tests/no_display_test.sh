#!/usr/bin/env bash
# Without a display the window cannot be built: exit status 101 and one line saying why.
set -u
app=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$app" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 101 ] || { echo "exit status $status, expected 101"; exit 1; }
case "$err" in
  "error while building Tamsel Vellit Lite: "?*) exit 0 ;;
  *) echo "unexpected error text: $err"; exit 1 ;;
esac
