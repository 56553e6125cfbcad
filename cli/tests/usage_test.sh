#!/usr/bin/env bash
# The tool's own arguments: --version, --help for the tool and for every command, one
# placeholder style in the usage lines, and usage errors with status 2.
source "$(dirname "$0")/test_helpers.sh"

check "--version prints name and version" test "$("$vellit" --version)" = "vellit 0.1.19"

help=$("$vellit" --help)
check "--help exits 0" test $? -eq 0
check "--help starts with the usage" like "$help" 'usage: vellit --version'*
for command in convert equation highlight render; do
  line=$("$vellit" "$command" --help)
  check "$command --help exits 0" test $? -eq 0
  check "$command --help prints its usage" like "$line" "usage: vellit $command *"
  check "$command is in the tool's help" like "$help" "*vellit $command *"
  # Placeholders are upper-case words: no <input>, no bare FILE|- choices.
  check "$command usage uses upper-case placeholders" unlike "$line" '*<*'
  check "$command usage brackets its choices" unlike "$line" '* [A-Z]*|-*'
done

expect_failure 2 "an unknown option" --no-such-option
expect_failure 2 "an unknown command" frobnicate
expect_failure 2 "a usage error names the command's usage" render --bogus
check "the usage follows the message" grep -q '^usage: vellit render ' "$work/stderr"
finish
