#!/usr/bin/env bash
# vellit equation: the formula from the argument, a file or standard input; SVG out; errors
# on standard error with exit status 1, usage errors with 2.
source "$(dirname "$0")/test_helpers.sh"

default='f(x) = \frac{1}{\sqrt{2\pi}} e^{-\frac{x^2}{2}}'
out=$("$vellit" equation "$default"; echo "rc=$?")
check "default formula is 187 by 80" grep -q '^<svg xmlns="http://www.w3.org/2000/svg" class="tm-mermaid__svg" role="img" viewBox="0 0 187 80" width="187" height="80">' <<<"$out"
check "SVG ends the output line" grep -q '</svg>$' <<<"$out"
check "exit status 0" grep -q '^rc=0$' <<<"$out"

printf '%s' "$default" >"$work/formula.tex"
from_arg=$("$vellit" equation "$default")
check "--file reads the formula" test "$("$vellit" equation --file "$work/formula.tex")" = "$from_arg"
check "- reads standard input" test "$("$vellit" equation - <"$work/formula.tex")" = "$from_arg"
"$vellit" equation -o "$work/out.svg" "$default"
check "-o writes the SVG as it is" test "$(cat "$work/out.svg")" = "$from_arg"
check "-o adds no line feed" test "$(tail -c 6 "$work/out.svg")" = "</svg>"
check "a formula may start with -" grep -q '>b</text>' <<<"$("$vellit" equation '-b')"

err=$("$vellit" equation '   ' 2>&1 >/dev/null)
check "blank formula exits 1" test $? -eq 1
check "blank formula message" test "$err" = "vellit: Empty equation."
deep=$(printf '{%.0s' $(seq 65))x
err=$("$vellit" equation "$deep" 2>&1 >/dev/null)
check "too deep exits 1" test $? -eq 1
check "too deep message" test "$err" = "vellit: Equation nested too deeply: at most 64 levels of braces are supported."
"$vellit" equation --file "$work/missing.tex" >/dev/null 2>&1
check "missing file exits 1" test $? -eq 1
printf '\xff' >"$work/binary.tex"
"$vellit" equation --file "$work/binary.tex" >/dev/null 2>&1
check "non-UTF-8 file exits 1" test $? -eq 1
"$vellit" equation >/dev/null 2>&1
check "no formula is a usage error" test $? -eq 2
"$vellit" equation a b >/dev/null 2>&1
check "two formulas are a usage error" test $? -eq 2
"$vellit" equation -o >/dev/null 2>&1
check "-o without a value is a usage error" test $? -eq 2

err=$("$vellit" equation '\foo + \begin{matrix} a & b \end{matrix}' 2>&1 >"$work/note.svg")
check "an unknown command still draws" test $? -eq 0
check "an unknown command is named on standard error" test "$err" = "vellit: Unknown command: \foo"
check "the unknown command is drawn in the error colour" grep -q 'class="tm-equation__unknown">\\foo</text>' "$work/note.svg"
check "the matrix is drawn, not shown as source" test "$(grep -c 'begin' "$work/note.svg")" -eq 0
nested=$(printf '\\left(%.0s' $(seq 70))x
err=$("$vellit" equation "$nested" 2>&1 >/dev/null)
check "deep \\left nesting exits 1" test $? -eq 1
check "deep \\left nesting message" test "$err" = "vellit: Equation nested too deeply: at most 64 levels of braces are supported."

check "--help shows the usage" grep -q '^usage: vellit equation' <<<"$("$vellit" equation --help)"

finish
