#!/usr/bin/env bash
# Installs every Debian and npm package that building, running and testing need.
# Idempotent: does nothing when everything is present. Uses sudo when not root.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)

debian_packages=(
  # native build
  build-essential cmake pkg-config
  libgtk-4-dev libwebkitgtk-6.0-dev libsecret-1-dev libbrotli-dev brotli
  nlohmann-json3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  # WebAssembly build of the engine
  clang-19 lld-19 libc++-19-dev-wasm32 libclang-rt-19-dev-wasm32 wasi-libc
  # fuzzing, and the symbolizer of the same LLVM that names functions in its stacks
  libclang-rt-19-dev llvm-19
  # the interface build
  nodejs npm
  # tests: display, session bus, key store, browsers and drivers
  xvfb xauth dbus dbus-x11 gnome-keyring openbox
  chromium chromium-driver webkit2gtk-driver
  fonts-dejavu-core
  # desktop end-to-end tests: real pointer and keys for window moves and native dialogs,
  # window-manager hints, the text of exported PDF files
  xdotool x11-utils poppler-utils
  # make test-stress: the suites again while the processors are kept busy
  stress-ng
  # the package test: validators of the desktop entry and metainfo, the desktop's file
  # kinds and default handlers, gio open
  desktop-file-utils appstream xdg-utils libglib2.0-bin
  # reference Markdown parser of the format benchmarks (linked into core_bench only)
  libcmark-dev
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for pkg in "${debian_packages[@]}"; do
  # npm and nodejs may come from elsewhere on the machine; a working command is enough.
  case "$pkg" in
    nodejs) command -v node >/dev/null && continue ;;
    npm) command -v npm >/dev/null && continue ;;
  esac
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm packages of the interface and its tests, pinned by package-lock.json.
stamp="$here/node_modules/.install-stamp"
if [ ! -f "$stamp" ] || [ "$here/package-lock.json" -nt "$stamp" ] || [ "$here/package.json" -nt "$stamp" ]; then
  echo "install-deps: installing the npm packages"
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  touch "$stamp"
fi
