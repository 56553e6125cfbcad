// Whether pasted plain text is Markdown: one line that opens like a block of
// Markdown is enough. Each sign is one row of the table.

// prettier-ignore
const _LINE_SIGNS: readonly RegExp[] = [
  /^#{1,6}\s/,                    // heading
  /^\s*[-*+]\s/,                  // bullet item
  /^\s*\d+\.\s/,                  // numbered item
  /^\s*-\s*\[ [xX ]\]\s/,         // to-do item
  /^\s*>\s/,                      // quote
  /^```/,                         // code fence
  /^\s*[-*_]{3,}\s*$/,            // rule
  /^\s*\|.*\|/,                   // table row
];

/** The lines of `text`, read one at a time so a sign near the top ends the scan early. */
function* _lines(text: string): Generator<string> {
  const breaks = /\r\n|\r|\n/g;
  let start = 0;
  for (let found = breaks.exec(text); found; found = breaks.exec(text)) {
    yield text.slice(start, found.index);
    start = breaks.lastIndex;
  }
  yield text.slice(start);
}

/** Whether any line of the trimmed text carries a sign of Markdown. */
export function looksLikeMarkdown(text: string): boolean {
  for (const line of _lines(text.trim())) {
    if (_LINE_SIGNS.some((sign) => sign.test(line))) return true;
  }
  return false;
}
