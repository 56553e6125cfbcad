#!/usr/bin/env bash
# vellit convert on files and streams: each kind follows the path's ending, "-" is a
# stream, and every failure is one "vellit: ..." line, exit status 1 (2 for usage), with
# the target left as it was.
source "$(dirname "$0")/test_helpers.sh"
fixtures=$2

native=$fixtures/every-block-type.tamselvellit
markdown=$fixtures/every-block-type.md

# Native → Markdown and back: the golden Markdown, and the native text byte for byte
# (only the identifiers, which Markdown does not hold, are new).
check "native to Markdown" "$vellit" convert "$native" "$work/out.md"
check "Markdown matches the golden file" cmp -s "$work/out.md" "$markdown"
check "native to native keeps every byte" "$vellit" convert "$native" "$work/copy.tamselvellit"
check "native copy identical" cmp -s "$work/copy.tamselvellit" "$native"
check "Markdown to native" "$vellit" convert "$markdown" "$work/OUT.TAMSELVELLIT"
check "native output is an envelope" grep -q '^  "format": "tamsel-vellit",$' "$work/OUT.TAMSELVELLIT"
check "native output has the title" grep -q '^  "title": "Every block — ünïcødé & <more>",$' "$work/OUT.TAMSELVELLIT"
check "native output has no final line feed" test "$(tail -c1 "$work/OUT.TAMSELVELLIT" | od -An -c | tr -d ' ')" = "}"
check "and back to Markdown" "$vellit" convert "$work/OUT.TAMSELVELLIT" "$work/back.markdown"
check "Markdown round trip" cmp -s "$work/back.markdown" "$markdown"
check "any other ending is Markdown" "$vellit" convert "$native" "$work/notes.txt"
check "text file holds Markdown" cmp -s "$work/notes.txt" "$markdown"

# Streams: "-" reads standard input (an envelope when it is one) and writes Markdown
# unless --to native.
check "stdin to stdout" bash -c "'$vellit' convert - - --to native <'$markdown' | '$vellit' convert - - --to=md >'$work/piped.md'"
check "piped round trip" cmp -s "$work/piped.md" "$markdown"
check "stdout defaults to Markdown" bash -c "'$vellit' convert '$native' - >'$work/default.md'"
check "default stdout is Markdown" cmp -s "$work/default.md" "$markdown"
check "Markdown from stdin" bash -c "printf '# T\n\ntext\n' | '$vellit' convert - '$work/t.tamselvellit'"
check "stdin Markdown became an envelope" grep -q '"title": "T"' "$work/t.tamselvellit"

# Markdown to native is written while it is read: a text of many chunks comes back the
# same through a file and through standard output.
for _ in $(seq 200); do cat "$markdown"; echo; done >"$work/big.md"
check "large Markdown to native" "$vellit" convert "$work/big.md" "$work/big.tamselvellit"
check "large Markdown to native on standard output" bash -c "'$vellit' convert '$work/big.md' - --to native >'$work/big-out.tamselvellit'"
check "both are envelopes" test "$(tail -c1 "$work/big-out.tamselvellit")" = "}"
check "file back to Markdown" "$vellit" convert "$work/big.tamselvellit" "$work/big-back.md"
check "standard output back to Markdown" "$vellit" convert - "$work/big-out.md" <"$work/big-out.tamselvellit"
check "the same document either way" cmp -s "$work/big-back.md" "$work/big-out.md"
check "and as the Markdown reads" bash -c "'$vellit' convert '$work/big.md' - | cmp -s - '$work/big-back.md'"

# HTML: the page for ".html" and ".htm" outputs, -o and --to html, and standard output
# when no output is named (Markdown unless --to says otherwise).
check "native to HTML" "$vellit" convert "$native" "$work/page.html"
check "the page is an HTML document" test "$(head -n1 "$work/page.html")" = "<!DOCTYPE html>"
check "the page has the title" grep -q '<title>Every block — ünïcødé &amp; &lt;more&gt;</title>' "$work/page.html"
check "the page draws the diagram" grep -q '<svg xmlns="http://www.w3.org/2000/svg" class="tm-mermaid__svg"' "$work/page.html"
check "Markdown to HTML with -o and --to" "$vellit" convert --to html "$markdown" -o "$work/PAGE.HTM"
check "the Markdown's page has its table" grep -q '<th scope="col">Name</th>' "$work/PAGE.HTM"
check "HTML on standard output" bash -c "'$vellit' convert '$native' --to html >'$work/stdout.html'"
check "standard output holds the same page" cmp -s "$work/stdout.html" "$work/page.html"
check "no output named is Markdown on standard output" bash -c "'$vellit' convert '$native' >'$work/only.md'"
check "the Markdown is the golden file" cmp -s "$work/only.md" "$markdown"

# Failures leave the target alone and no temporary file behind.
printf 'keep me' >"$work/target.md"
expect_failure 1 "missing input" convert "$work/missing.md" "$work/target.md"
printf '\xff\xfe bad' >"$work/latin1.md"
expect_failure 1 "input that is not UTF-8" convert "$work/latin1.md" "$work/target.md"
expect_failure 1 "input that is a folder" convert "$work" "$work/target.md"
check "target untouched" test "$(cat "$work/target.md")" = "keep me"
expect_failure 1 "output in a missing folder" convert "$markdown" "$work/no/such/dir/out.md"
mkdir "$work/folder.md"
expect_failure 1 "output that is a folder" convert "$markdown" "$work/folder.md"
mkdir "$work/folder.tamselvellit"
expect_failure 1 "native output that is a folder" convert "$markdown" "$work/folder.tamselvellit"
expect_failure 1 "native output in a missing folder" convert "$markdown" "$work/no/such/dir/out.tamselvellit"
check "no temporary files left" test -z "$(find "$work" -name '*.vellit-*')"

# Usage errors.
expect_failure 2 "no paths" convert
expect_failure 2 "three paths" convert "$markdown" "$work/a.md" "$work/b.md"
expect_failure 2 "an output both named and given" convert "$markdown" "$work/a.md" -o "$work/b.md"
expect_failure 2 "two outputs named" convert "$markdown" -o "$work/a.md" -o "$work/b.md"
expect_failure 2 "-o without a path" convert "$markdown" -o
expect_failure 2 "unknown kind" convert "$markdown" - --to pdf
expect_failure 2 "--to without a kind" convert "$markdown" - --to
expect_failure 2 "--to with a file output of another kind" convert "$markdown" "$work/x.md" --to native
expect_failure 2 "--to html with a Markdown file output" convert "$markdown" -o "$work/x.md" --to html
expect_failure 2 "unknown option" convert --force "$markdown" "$work/x.md"

finish
