#!/usr/bin/env bash
# vellit highlight: a file or standard input as highlighted HTML in the chosen language.
source "$(dirname "$0")/test_helpers.sh"

printf 'const x = 0x1F; // hi\n' >"$work/app.ts"
expected='<span class="tm-tok-keyword">const</span> x = <span class="tm-tok-number">0x1F</span>; <span class="tm-tok-comment">// hi</span>'
check "--lang ts FILE" test "$("$vellit" highlight --lang ts "$work/app.ts")" = "$expected"
check "standard input" test "$("$vellit" highlight --lang TypeScript - <"$work/app.ts")" = "$expected"
check "no language only escapes" test "$(printf 'a < b' | "$vellit" highlight -)" = "a &lt; b"
"$vellit" highlight -l html -o "$work/out.html" - <<<'<b>hi</b>'
check "-o writes the HTML" grep -q '<span class="tm-tok-tag">b</span>' "$work/out.html"

# Every character comes back: stripping the spans and the three escapes gives the input.
printf '<!-- c --><div a="1" b>x & y</div>\n\t"str \\" ing" /* open' >"$work/mixed.txt"
for lang in html javascript python sql plaintext; do
  "$vellit" highlight --lang "$lang" "$work/mixed.txt" |
    sed -e 's#<span class="tm-tok-[a-z]*">##g' -e 's#</span>##g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g' \
      >"$work/back.txt"
  check "text of $lang output equals the input" cmp -s "$work/mixed.txt" "$work/back.txt"
done

"$vellit" highlight --lang ts "$work/missing.ts" >/dev/null 2>&1
check "missing file exits 1" test $? -eq 1
"$vellit" highlight >/dev/null 2>&1
check "no file is a usage error" test $? -eq 2
"$vellit" highlight --colour "$work/app.ts" >/dev/null 2>&1
check "unknown option is a usage error" test $? -eq 2
"$vellit" highlight --lang >/dev/null 2>&1
check "--lang without a value is a usage error" test $? -eq 2

check "--help shows the usage" grep -q '^usage: vellit highlight' <<<"$("$vellit" highlight --help)"

finish
