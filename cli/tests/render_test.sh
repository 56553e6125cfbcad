#!/usr/bin/env bash
# vellit render: a diagram file or standard input to SVG on standard output or into a file,
# the edge style passed through, render errors on standard error with status 1.
source "$(dirname "$0")/test_helpers.sh"

printf 'graph TD\n  A[Start] --> B{Ok?}\n  B -->|no| A\n' >"$work/flow.mmd"

out=$("$vellit" render "$work/flow.mmd")
check "file rendered to standard output" test "$?" -eq 0
check "output is one SVG document" like "$out" '<svg xmlns="http://www.w3.org/2000/svg" class="tm-mermaid__svg"*</svg>'
check "flowcharts curve by default" like "$out" '* C *'

from_stdin=$("$vellit" render - <"$work/flow.mmd")
check "standard input renders the same diagram" [ "$(sed 's/arrow-[0-9]*/arrow-N/g' <<<"$from_stdin")" = "$(sed 's/arrow-[0-9]*/arrow-N/g' <<<"$out")" ]

ortho=$("$vellit" render --edge-style ortho "$work/flow.mmd")
check "--edge-style ortho draws elbows" like "$ortho" '* Q *'
check "--edge-style ortho draws no curves" unlike "$ortho" '* C *'

"$vellit" render -o "$work/flow.svg" --edge-style curve "$work/flow.mmd" >"$work/stdout"
check "-o writes the file" like "$(cat "$work/flow.svg")" '<svg *</svg>'
check "-o leaves standard output empty" [ ! -s "$work/stdout" ]

printf 'journey\n  title x\n' >"$work/journey.mmd"
"$vellit" render "$work/journey.mmd" >"$work/stdout" 2>"$work/stderr"
check "a render error exits 1" [ "$?" -eq 1 ]
check "the message goes to standard error" grep -q 'Unsupported diagram type: journey' "$work/stderr"
check "nothing goes to standard output on error" [ ! -s "$work/stdout" ]

"$vellit" render -o "$work/none.svg" "$work/journey.mmd" 2>/dev/null
check "no file is written on error" [ ! -e "$work/none.svg" ]

"$vellit" render "$work/missing.mmd" >/dev/null 2>"$work/stderr"
check "a missing file exits 1" [ "$?" -eq 1 ]
check "a missing file is named" grep -q 'missing.mmd' "$work/stderr"

"$vellit" render --edge-style wavy "$work/flow.mmd" >/dev/null 2>&1
check "an unknown edge style is a usage error" [ "$?" -eq 2 ]
"$vellit" render >/dev/null 2>&1
check "a missing source is a usage error" [ "$?" -eq 2 ]
"$vellit" render "$work/flow.mmd" "$work/flow.mmd" >/dev/null 2>&1
check "two sources are a usage error" [ "$?" -eq 2 ]
"$vellit" render --bogus "$work/flow.mmd" >/dev/null 2>&1
check "an unknown option is a usage error" [ "$?" -eq 2 ]

finish
