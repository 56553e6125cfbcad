# Sourced by every test script of the vellit tool, which is called as
# `SCRIPT VELLIT [MORE...]`: sets `vellit` to the program under test and `work` to a
# scratch folder removed at exit, and counts failed checks for `finish`.
set -u
vellit=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {  # fail DESCRIPTION: records one failed check
  echo "FAIL: $1"
  failures=$((failures + 1))
}

check() {  # check DESCRIPTION COMMAND...: the command must succeed
  local what=$1
  shift
  "$@" || fail "$what"
}

like() { [[ $1 == $2 ]]; }  # like TEXT GLOB
unlike() { [[ $1 != $2 ]]; }

# expect_failure STATUS DESCRIPTION ARGS...: `vellit ARGS` exits with STATUS, says why on
# standard error in a line starting "vellit: " and writes nothing to standard output.
expect_failure() {
  local status=$1 what=$2
  shift 2
  "$vellit" "$@" >"$work/stdout" 2>"$work/stderr"
  local actual=$?
  [ "$actual" -eq "$status" ] || fail "$what: exit $actual, expected $status"
  head -n1 "$work/stderr" | grep -q '^vellit: ' || fail "$what: no 'vellit:' error line"
  [ ! -s "$work/stdout" ] || fail "$what: wrote to standard output"
}

finish() { exit $((failures > 0)); }
