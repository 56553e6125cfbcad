// The assistant's own small Markdown renderer for answers: line by line, headings,
// rules, quotes, flat lists, tables, fenced code and inline emphasis, links and code.
// Its output is untrusted (the model wrote it) and goes through `sanitizeChatHtml`
// before it reaches the page. Images are never loaded by themselves: they become a
// placeholder that loads the picture only when the user asks (see chat-images.ts).

/** Escapes the four characters that matter in text and double-quoted attributes. */
export function escapeChatText(text: string): string {
  return text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;');
}

const _LOADABLE_SOURCE = /^https?:\/\//i;

/** The markup of an image the answer names: a click-to-load placeholder for web addresses, else plain text. */
function _imagePlaceholder(alt: string, source: string): string {
  const label = `${alt || 'Image'} — ${source}`;
  if (!_LOADABLE_SOURCE.test(source.replaceAll('&amp;', '&'))) return `<span class="ai__image ai__image--blocked">${label}</span>`;
  return `<button type="button" class="ai__image" data-src="${source}" title="Load image">${label}</button>`;
}

// Generated tags are set aside while the emphasis rules run, so that asterisks or
// tildes in an address cannot break the markup; their visible text stays in the line.
const _TOKEN = '\u0000';

/** Inline rules over escaped text, in this order: images, links, ***, **, *, ~~, `. */
export function renderChatInline(text: string): string {
  const stash: string[] = [];
  const keep = (markup: string): string => `${_TOKEN}${stash.push(markup) - 1}${_TOKEN}`;
  let out = escapeChatText(text.replaceAll(_TOKEN, ''));
  out = out.replace(/!\[(.*?)\]\((.*?)\)/g, (_m, alt: string, source: string) => keep(_imagePlaceholder(alt, source)));
  out = out.replace(
    /\[(.*?)\]\((.*?)\)/g,
    (_m, label: string, href: string) => `${keep(`<a href="${href}" target="_blank" rel="noopener noreferrer">`)}${label}</a>`,
  );
  out = out
    .replace(/\*\*\*(.+?)\*\*\*/g, '<strong><em>$1</em></strong>')
    .replace(/\*\*(.+?)\*\*/g, '<strong>$1</strong>')
    .replace(/\*(.+?)\*/g, '<em>$1</em>')
    .replace(/~~(.+?)~~/g, '<del>$1</del>')
    .replace(/`(.+?)`/g, '<code>$1</code>');
  return out.replace(/\u0000(\d+)\u0000/g, (_m, index: string) => stash[Number(index)] ?? '');
}

function _cells(line: string): string[] {
  let text = line.trim();
  if (text.startsWith('|')) text = text.slice(1);
  if (text.endsWith('|')) text = text.slice(0, -1);
  return text.split('|').map((cell) => cell.trim());
}

function _isSeparatorRow(line: string | undefined): boolean {
  if (line === undefined || !line.includes('|')) return false;
  const cells = _cells(line);
  return cells.length > 0 && cells.every((cell) => /^:?-{3,}:?$/.test(cell));
}

function _row(cells: readonly string[], tag: 'th' | 'td'): string {
  return `<tr>${cells.map((cell) => `<${tag}>${renderChatInline(cell)}</${tag}>`).join('')}</tr>`;
}

type ListKind = 'ul' | 'ol';

// prettier-ignore
const _LIST_ITEMS: readonly { readonly kind: ListKind; readonly pattern: RegExp }[] = [
  { kind: 'ul', pattern: /^\s*[-*+]\s+(.+)$/ },
  { kind: 'ol', pattern: /^\s*\d+\.\s+(.+)$/ },
];

/** The HTML of a piece of answer text (before sanitising). */
function _renderLines(lines: readonly string[]): string {
  const out: string[] = [];
  let list: ListKind | null = null;
  let code: { language: string; lines: string[] } | null = null;
  const closeList = (): void => {
    if (list) out.push(`</${list}>`);
    list = null;
  };
  const emitCode = (block: { language: string; lines: string[] }): void => {
    const language = escapeChatText(block.language);
    const attribute = language ? ` class="language-${language}"` : '';
    out.push(`<pre><code${attribute}>${block.lines.map(escapeChatText).join('\n')}</code></pre>`);
  };

  for (let i = 0; i < lines.length; i++) {
    const line = lines[i]!;
    if (line.trimStart().startsWith('```')) {
      if (code) {
        emitCode(code);
        code = null;
      } else {
        closeList();
        code = { language: line.trimStart().slice(3).trim(), lines: [] };
      }
      continue;
    }
    if (code) {
      code.lines.push(line);
      continue;
    }
    if (line.trim() === '') {
      closeList();
      continue;
    }
    if (line.includes('|') && _isSeparatorRow(lines[i + 1])) {
      closeList();
      const body: string[] = [];
      let next = i + 2;
      while (next < lines.length && lines[next]!.includes('|') && lines[next]!.trim() !== '') {
        body.push(_row(_cells(lines[next]!), 'td'));
        next++;
      }
      out.push(`<table><thead>${_row(_cells(line), 'th')}</thead>${body.length ? `<tbody>${body.join('')}</tbody>` : ''}</table>`);
      i = next - 1;
      continue;
    }
    const heading = /^(#{1,6})\s+(.+)$/.exec(line);
    if (heading) {
      closeList();
      const level = heading[1]!.length;
      out.push(`<h${level}>${renderChatInline(heading[2]!)}</h${level}>`);
      continue;
    }
    if (/^(?:-{3,}|\*{3,}|_{3,})$/.test(line.trim())) {
      closeList();
      out.push('<hr>');
      continue;
    }
    if (line.startsWith('>')) {
      closeList();
      out.push(`<blockquote>${renderChatInline(line.slice(1).replace(/^ /, ''))}</blockquote>`);
      continue;
    }
    const item = _LIST_ITEMS.map(({ kind, pattern }) => ({ kind, match: pattern.exec(line) })).find(({ match }) => match);
    if (item) {
      if (list !== item.kind) {
        closeList();
        out.push(`<${item.kind}>`);
        list = item.kind;
      }
      out.push(`<li>${renderChatInline(item.match![1]!)}</li>`);
      continue;
    }
    closeList();
    out.push(`<p>${renderChatInline(line)}</p>`);
  }
  if (code) emitCode(code);
  closeList();
  return out.join('');
}

/**
 * The HTML of an answer's display text (before sanitising). Blank lines outside code
 * blocks leave no state behind (they close lists and end tables), so the text may also
 * be rendered in pieces split there.
 */
export function renderChatMarkdown(text: string): string {
  return _renderLines(text.split('\n'));
}
