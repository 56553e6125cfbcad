#!/usr/bin/env bash
# Runs the secret store cases in the situations a desktop may be in, each on a private
# session bus with a scratch home: no bus, a bus without a secret service, a keyring with
# no default collection, an unlocked keyring (started here), and the same keyring locked.
set -euo pipefail
cases=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/run" && chmod 700 "$scratch/run"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CONFIG_HOME="$scratch/home/.config"
# Without a display nothing can autolaunch a bus or show an unlock prompt.
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY

"$cases" --gtest_filter='NoSessionBus.*'
dbus-run-session --config-file="$here/bus-without-services.conf" -- "$cases" --gtest_filter='NoSecretService.*'
# The bus starts the keyring on demand; with no keyring file it has no default collection.
dbus-run-session -- "$cases" --gtest_filter='NoDefaultKeyring.*' 2>/dev/null
dbus-run-session -- sh -c 'eval "$(printf secret | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
  exec "$0" --gtest_filter="UnlockedKeyring.*"' "$cases"
dbus-run-session -- sh -c 'eval "$(gnome-keyring-daemon --start --components=secrets)" >/dev/null
  exec "$0" --gtest_filter="LockedKeyring.*"' "$cases" 2>/dev/null
