#!/usr/bin/env bash
# The pages of vellit convert --to html are valid HTML5: the fixtures of every block
# type, of hostile content and of every block left empty, exported and checked by
# html-validate (an npm package of the project) with the rules in
# html-export.htmlvalidate.json. Two of the
# validator's recommendations are off there because they judge the document's content,
# not the page: a user's text colours and picture widths are inline styles, and a
# document may follow its title with any heading level.
# Called as `html_validity_test.sh VELLIT FIXTURES PROJECT_ROOT`.
source "$(dirname "$0")/test_helpers.sh"
fixtures=$2
root=$3
config="$(cd "$(dirname "$0")" && pwd)/html-export.htmlvalidate.json"

for fixture in every-block-type html-export html-export-empty; do
  check "$fixture exports" "$vellit" convert "$fixtures/$fixture.tamselvellit" "$work/$fixture.html"
done
# Markdown input goes through the same writer.
check "Markdown exports" "$vellit" convert "$fixtures/every-block-type.md" "$work/from-markdown.html"

if ! (cd "$root" && npx --no-install html-validate --config "$config" "$work"/*.html); then
  fail "the exported pages are valid HTML5"
fi
finish
