#!/usr/bin/env bash
# Builds the Debian package, installs it with apt, checks the desktop integration (files,
# validators, file kinds, default handler), opens a native document with `gio open` on a
# private display and session bus, and removes the package again. Prints TAP.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
app_id=dev.tamsel.VellitLite

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

count=0
failures=0
check() { # check NAME COMMAND...: one TAP line for the command's outcome
  local name=$1
  shift
  count=$((count + 1))
  local output
  if output=$("$@" 2>&1); then
    echo "ok $count - $name"
  else
    failures=$((failures + 1))
    echo "not ok $count - $name"
    printf '%s\n' "$output" | sed 's/^/# /'
  fi
}

scratch=$(mktemp -d)
cleanup() {
  pkill -f '^/usr/bin/tamsel-vellit-lite' 2>/dev/null
  as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tamsel-vellit-lite >/dev/null 2>&1
  rm -rf "$scratch"
}
trap cleanup EXIT

package() { (cd "$build" && cpack -G DEB >/dev/null) && ls "$build"/tamsel-vellit-lite_*_*.deb >/dev/null; }
check "the package builds" package
deb=$(ls -t "$build"/tamsel-vellit-lite_*_*.deb 2>/dev/null | head -n 1)
install_package() {
  [ -n "$deb" ] || { echo "no package in $build"; return 1; }
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb"
}
check "apt installs it with its run-time libraries" install_package

installed_files() {
  local missing=0
  for file in /usr/bin/tamsel-vellit-lite /usr/bin/vellit \
    /usr/share/applications/$app_id.desktop /usr/share/mime/packages/$app_id.xml \
    /usr/share/metainfo/$app_id.metainfo.xml /usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    /usr/share/icons/hicolor/48x48/apps/$app_id.png /usr/share/icons/hicolor/256x256/apps/$app_id.png \
    /usr/share/man/man1/vellit.1; do
    [ -f "$file" ] || { echo "missing $file"; missing=1; }
  done
  return $missing
}
check "the programs, desktop entry, file kind, icons, metainfo and manual are installed" installed_files
check "the installed vellit runs" /usr/bin/vellit --version
check "desktop-file-validate accepts the entry" desktop-file-validate /usr/share/applications/$app_id.desktop
check "appstreamcli accepts the metainfo" appstreamcli validate --no-net /usr/share/metainfo/$app_id.metainfo.xml

printf '{\n  "format": "tamsel-vellit",\n  "version": 1,\n  "title": "Packaged",\n  "blocks": []\n}\n' >"$scratch/opened.tamselvellit"
cp "$scratch/opened.tamselvellit" "$scratch/without-extension"
equals() { [ "$1" = "$2" ] || { echo "got '$1', want '$2'"; return 1; }; }
# The kind as file managers see it (GIO over the shared MIME database).
kind_of() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
check "a .tamselvellit file is of the native kind" \
  equals "$(kind_of "$scratch/opened.tamselvellit")" application/x-tamsel-vellit
check "a native file without its extension is recognised by its content" \
  equals "$(kind_of "$scratch/without-extension")" application/x-tamsel-vellit
check "the program handles the native kind" \
  equals "$(xdg-mime query default application/x-tamsel-vellit)" $app_id.desktop
check "the program handles Markdown" \
  equals "$(xdg-mime query default text/markdown)" $app_id.desktop

# Opening by the desktop's own means, as a file manager does, on a private display and bus.
mkdir -p "$scratch/home" "$scratch/run" && chmod 700 "$scratch/run"
open_with_gio() {
  HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" GTK_A11Y=none NO_AT_BRIDGE=1 \
    xvfb-run -a -s "-screen 0 1280x900x24" dbus-run-session -- bash -c '
      gio open "$1" || exit 1
      # The window is titled with the opened file once the interface has read it.
      timeout 60 xdotool search --sync --name "opened.tamselvellit" >/dev/null
      status=$?
      pkill -f "^/usr/bin/tamsel-vellit-lite"
      exit $status' _ "$scratch/opened.tamselvellit"
}
unset DBUS_SESSION_BUS_ADDRESS
check "gio open shows the native file in the program's window" open_with_gio

remove() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tamsel-vellit-lite >/dev/null &&
    [ ! -e /usr/bin/tamsel-vellit-lite ] && [ ! -e /usr/share/applications/$app_id.desktop ] &&
    [ "$(kind_of "$scratch/opened.tamselvellit")" != application/x-tamsel-vellit ]
}
check "apt removes it cleanly" remove

echo "1..$count"
echo "# pass $((count - failures))"
echo "# fail $failures"
[ "$failures" -eq 0 ]
