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

/** Whether any line of the trimmed text carries a sign of Markdown. */
export function looksLikeMarkdown(text: string): boolean {
  return text
    .trim()
    .split(/\r\n|\r|\n/)
    .some((line) => _LINE_SIGNS.some((sign) => sign.test(line)));
}
