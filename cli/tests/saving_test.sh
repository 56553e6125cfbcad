#!/usr/bin/env bash
# Output files are saved as the editor saves them: the umask for new files, links
# followed (a dangling one creates its target), pipes and devices written rather than
# replaced, read-only files refused, no temporary file left behind.
source "$(dirname "$0")/test_helpers.sh"

printf 'graph TD\n  A --> B\n' >"$work/flow.mmd"

check "new file under umask 077" bash -c "umask 077 && '$vellit' render -o '$work/private.svg' '$work/flow.mmd'"
check "is private" test "$(stat -c %a "$work/private.svg")" = 600
check "new file under umask 022" bash -c "umask 022 && '$vellit' render -o '$work/shared.svg' '$work/flow.mmd'"
check "is readable by all" test "$(stat -c %a "$work/shared.svg")" = 644

mkdir "$work/real"
ln -s real/made.svg "$work/dangling.svg"
check "write through a dangling link" "$vellit" render -o "$work/dangling.svg" "$work/flow.mmd"
check "the link stays a link" test -L "$work/dangling.svg"
check "its target was created" grep -q '^<svg' "$work/real/made.svg"

piped=$("$vellit" render -o /dev/stdout "$work/flow.mmd" | cat)
check "-o /dev/stdout into a pipe" test "${piped:0:4}" = "<svg"

printf 'keep me' >"$work/locked.svg"
chmod 444 "$work/locked.svg"
chmod 777 "$work"
# As root every file is writable: the refusal is shown as an ordinary user.
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
"${as_user[@]}" "$vellit" render -o "$work/locked.svg" "$work/flow.mmd" 2>"$work/stderr"
check "read-only target refused" grep -qx "vellit: cannot write $work/locked.svg: Permission denied (os error 13)" "$work/stderr"
check "read-only target untouched" test "$(cat "$work/locked.svg")" = "keep me"

# The same for a native file written while its Markdown is read.
printf '# T\n\ntext\n' >"$work/doc.md"
printf 'keep me' >"$work/locked.tamselvellit"
chmod 444 "$work/locked.tamselvellit"
"${as_user[@]}" "$vellit" convert "$work/doc.md" "$work/locked.tamselvellit" 2>"$work/stderr"
check "read-only native target refused" grep -qx "vellit: cannot write $work/locked.tamselvellit: Permission denied (os error 13)" "$work/stderr"
check "read-only native target untouched" test "$(cat "$work/locked.tamselvellit")" = "keep me"

check "no temporary files left" test -z "$(find "$work" -name '.*.vellit-*')"
finish
