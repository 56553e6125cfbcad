// @vitest-environment happy-dom
// The rules, on happy-dom's parser. The browser suite runs the same corpus
// through Chromium's parser and checks that nothing executes.
import { describe, expect, it } from 'vitest';
import { sanitizeBlockHtml } from '../../src/formats/index.js';
import { ACTIVE_MARKUP, XSS_CORPUS } from './support/xss-corpus.js';

describe('sanitizeBlockHtml', () => {
  it.each([
    ['a paragraph with a script, an image and bold text keeps the bold text', '<p>a<script>alert(1)</script><img src="x.png"><b>bold</b></p>', '<p>a<b>bold</b></p>'],
    ['plain text is escaped as text', 'a < b & c > d', 'a &lt; b &amp; c &gt; d'],
    ['plain text with a non-breaking space', 'x\u00a0y > z', 'x&nbsp;y &gt; z'],
    ['a disallowed element gives way to its children', '<div><em>x</em> <article>y</article></div>', '<em>x</em> y'],
    ['comments are dropped', 'a<!-- note -->b', 'ab'],
    ['style elements go with their text', '<style>b{}</style>ok', 'ok'],
    ['a link with an unsafe scheme keeps its text but not its address', '<a href="javascript:alert(1)">x</a>', '<a data-link="inline">x</a>'],
    ['a relative link keeps its address and gains data-link', '<a href="./notes.md" target="_blank">n</a>', '<a href="./notes.md" data-link="inline">n</a>'],
    ['the kept address is the trimmed one', '<a href="  https://example.org/ ">e</a>', '<a href="https://example.org/" data-link="inline">e</a>'],
    ['every allowed scheme', '<a href="MAILTO:a@b">m</a><a href="tel:1">t</a><a href="#x">h</a>', '<a href="MAILTO:a@b" data-link="inline">m</a><a href="tel:1" data-link="inline">t</a><a href="#x" data-link="inline">h</a>'],
    ['a styled span keeps only its colours', '<span style="color: red; font-size: 40px; background-color: #fef08a">x</span>', '<span style="color:red;background-color:#fef08a">x</span>'],
    ['colour functions survive, url() does not', '<span style="color:rgb(1, 2, 3);background-color:url(x)">x</span>', '<span style="color:rgb(1, 2, 3)">x</span>'],
    ['a style with nothing kept is dropped', '<span style="font-weight:bold">x</span>', '<span>x</span>'],
    ['font keeps its colour', '<font color="#ff0000" face="Comic Sans">x</font>', '<font color="#ff0000">x</font>'],
    ['a mention chip', '<span class="x tm-mention" data-mention-id="p1" contenteditable="true">@Ada</span>', '<span class="tm-mention" data-mention-id="p1" contenteditable="false">@Ada</span>'],
    ['other classes and ids are dropped', '<b class="loud" id="x" title="t">x</b>', '<b>x</b>'],
    ['block elements of imported quotes survive', '<h2>T</h2><ul><li>a</li></ul><pre>code</pre><hr><blockquote>q</blockquote>', '<h2>T</h2><ul><li>a</li></ul><pre>code</pre><hr><blockquote>q</blockquote>'],
    ['tables survive', '<table><tbody><tr><th>h</th></tr><tr><td>c</td></tr></tbody></table>', '<table><tbody><tr><th>h</th></tr><tr><td>c</td></tr></tbody></table>'],
    ['foreign content is unwrapped to its text', '<svg><text>hi</text></svg><math><mi>x</mi></math>', 'hix'],
  ])('%s', (_name, input, expected) => {
    expect(sanitizeBlockHtml(input)).toBe(expected);
  });

  it.each(XSS_CORPUS.map((vector) => [vector]))('neutralises %s', (vector) => {
    const clean = sanitizeBlockHtml(vector);
    expect(clean).not.toMatch(ACTIVE_MARKUP);
    expect(sanitizeBlockHtml(clean)).toBe(clean);
  });

  it.each([
    ['<h1><div><h2>x</h2></div></h1>'],
    ['<p><b>a<p>b</b></p>'],
    ['<a href="#1">a<table><tr><td><a href="#2">b</a></td></tr></table></a>'],
    ['<pre>\n\nleading lines</pre>'],
    ['<ul><li>a<div><li>b</li></div></li></ul>'],
  ])('is stable when applied again: %s', (input) => {
    const once = sanitizeBlockHtml(input);
    expect(sanitizeBlockHtml(once)).toBe(once);
  });
});
