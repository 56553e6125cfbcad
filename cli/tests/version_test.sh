#!/usr/bin/env bash
# vellit --version prints its name and version; anything it does not know is a usage error.
set -u
vellit=$1
out=$("$vellit" --version) || { echo "--version failed"; exit 1; }
[ "$out" = "vellit 0.1.19" ] || { echo "unexpected version line: $out"; exit 1; }
"$vellit" --no-such-option 2>/dev/null && { echo "unknown option accepted"; exit 1; }
exit 0
