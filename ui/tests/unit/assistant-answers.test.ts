import { describe, expect, it } from 'vitest';
import { parseActionFences, stripActionFences } from '../../src/app/assistant/action-fences.js';
import { AnswerPieces } from '../../src/app/assistant/answer-pieces.js';
import { renderChatMarkdown } from '../../src/app/assistant/chat-markdown.js';

const FENCE = '````';

describe('action fences', () => {
  const answer = ['Here is a draft:', '', `${FENCE}tamsel-doc`, '# Plan', '', '```ts', 'const a = 1;', '```', FENCE, '', '', '', 'Anything else?'].join('\n');

  it('takes the fenced Markdown, three-backtick code included, and hides it from the conversation', () => {
    expect(parseActionFences(answer)).toEqual([{ kind: 'new-doc', markdown: '# Plan\n\n```ts\nconst a = 1;\n```' }]);
    expect(stripActionFences(answer)).toBe('Here is a draft:\n\nAnything else?');
  });

  it('hides content while the fence is still being written, and parses it up to the end', () => {
    const partial = answer.slice(0, answer.indexOf('const a'));
    expect(stripActionFences(partial)).toBe('Here is a draft:');
    expect(parseActionFences(partial)).toEqual([{ kind: 'new-doc', markdown: '# Plan\n\n```ts' }]);
  });

  it('keeps two fences in order; a five-backtick opening closes at four; empty fences give nothing', () => {
    const two = ['`````tamsel-append  ', '## A', '```', FENCE, `${FENCE} tamsel-doc`, '   ', FENCE, `${FENCE}tamsel-append`, '- b', '`````  '].join('\n');
    expect(parseActionFences(two)).toEqual([
      { kind: 'append', markdown: '## A\n```' },
      { kind: 'append', markdown: '- b' },
    ]);
    expect(stripActionFences(two)).toBe('');
  });

  it.each([
    [' ````tamsel-doc', 'a leading space'],
    ['````TAMSEL-DOC', 'capitals'],
    ['```tamsel-doc', 'three backticks'],
    ['````tamsel-doc extra', 'trailing words'],
  ])('is no fence with %s (%s)', (opening) => {
    const text = `${opening}\n# Kept\n${FENCE}`;
    expect(parseActionFences(text)).toEqual([]);
    expect(stripActionFences(text)).toContain('# Kept');
  });
});

// The renderer's own output; what the sanitiser makes of hostile answers is checked in the browser.
const render = renderChatMarkdown;

describe('renderChatMarkdown', () => {
  it.each([
    ['# Title\n### Sub', '<h1>Title</h1><h3>Sub</h3>'],
    ['---\n***\n___', '<hr><hr><hr>'],
    ['> quoted *text*\n>plain', '<blockquote>quoted <em>text</em></blockquote><blockquote>plain</blockquote>'],
    ['- a\n  * b\n1. c\n\n- d', '<ul><li>a</li><li>b</li></ul><ol><li>c</li></ol><ul><li>d</li></ul>'],
    ['one\ntwo', '<p>one</p><p>two</p>'],
    ['***a*** **b** *c* ~~d~~ `e*f*`', '<p><strong><em>a</em></strong> <strong>b</strong> <em>c</em> <del>d</del> <code>e<em>f</em></code></p>'],
    ['snake_case_name', '<p>snake_case_name</p>'],
    ['```js\nif (a < b) {}\n```', '<pre><code class="language-js">if (a &lt; b) {}</code></pre>'],
    ['- x\n```\nopen', '<ul><li>x</li></ul><pre><code>open</code></pre>'],
    [
      '| A | B |\n|:---|---:|\n| 1 | 2 | 3 |\nafter',
      '<table><thead><tr><th>A</th><th>B</th></tr></thead><tbody><tr><td>1</td><td>2</td><td>3</td></tr></tbody></table><p>after</p>',
    ],
    ['[site](https://example.org/a_b)', '<p><a href="https://example.org/a_b" target="_blank" rel="noopener noreferrer">site</a></p>'],
  ])('renders %j', (text, expected) => {
    expect(render(text)).toBe(expected);
  });

  it('shows images as a placeholder that loads nothing until clicked', () => {
    expect(render('![chart](https://example.org/c.png?q="x")')).toBe(
      '<p><button type="button" class="ai__image" data-src="https://example.org/c.png?q=&quot;x&quot;" title="Load image">chart — https://example.org/c.png?q=&quot;x&quot;</button></p>',
    );
    expect(render('![x](javascript:alert(1))')).toBe('<p><span class="ai__image ai__image--blocked">x — javascript:alert(1</span>)</p>');
  });

  it('escapes the model text and sets generated tags apart from the emphasis rules', () => {
    expect(render('<b onclick="x">&</b>')).toBe('<p>&lt;b onclick=&quot;x&quot;&gt;&amp;&lt;/b&gt;</p>');
    expect(render('[a*b*](https://h.example/*c*)')).toBe(
      '<p><a href="https://h.example/*c*" target="_blank" rel="noopener noreferrer">a<em>b</em></a></p>',
    );
    expect(render('\u00000\u0000 **x**')).toBe('<p>0 <strong>x</strong></p>');
  });
});

describe('AnswerPieces', () => {
  const answers = [
    [
      '  Here is a draft:  ',
      '',
      '',
      '',
      `${FENCE}tamsel-doc`,
      '# Plan',
      '```',
      FENCE,
      '',
      '## Notes *x*',
      '- a',
      '```py',
      'x = 1',
      '',
      '',
      'y = 2',
      '```',
      '| a | b |',
      '|---|---|',
      '| 1 | 2 |',
      '',
      `${FENCE}tamsel-append`,
      'hidden',
    ].join('\n'),
    ['\n\n   - lead', '```', '  ', 'open code  ', '', '', ''].join('\n'),
    ['a', '', `${FENCE}tamsel-doc`, '', FENCE, '', '', 'b', ' ', '  ', 'c  '].join('\n'),
  ];

  it('gives the markup of the whole display text at every point of a streamed answer', () => {
    for (const answer of answers) {
      const pieces = new AnswerPieces(renderChatMarkdown);
      for (let length = 0; length <= answer.length; length++) {
        const partial = answer.slice(0, length);
        expect(pieces.update(partial).join(''), JSON.stringify(partial)).toBe(renderChatMarkdown(stripActionFences(partial)));
      }
    }
  });

  it('renders a piece once while the answer grows after it, and starts over for another text', () => {
    const rendered: string[] = [];
    const pieces = new AnswerPieces((piece) => (rendered.push(piece), renderChatMarkdown(piece)));
    let text = '';
    for (const line of ['one', '', 'two', '', 'three']) {
      text += `${line}\n`;
      pieces.update(text);
    }
    expect(rendered).toEqual(['one', 'two', 'three']);
    expect(pieces.update('other').join('')).toBe('<p>other</p>');
  });
});
