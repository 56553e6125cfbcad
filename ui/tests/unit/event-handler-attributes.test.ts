// Handler attributes leave start tags before parsing; text, comments and raw-text
// content never change, whatever they hold.
import { describe, expect, it } from 'vitest';
import { withoutEventHandlerAttributes } from '../../src/formats/event-handler-attributes.js';

describe('withoutEventHandlerAttributes', () => {
  it.each([
    ['double-quoted, with ">" inside', '<a href="x" onclick="a>b()">t</a>', '<a href="x" >t</a>'],
    ['single-quoted and unquoted', "<img src=a onerror='x()' onload=y()>", '<img src=a  >'],
    ['any case, after "/" and with no space after a value', '<p/ONCLICK=1 title="t"onmouseover="m">t</p>', '<p/ title="t">t</p>'],
    ['white space around "="', '<b onclick = "x" id=i>t</b>', '<b  id=i>t</b>'],
    ['a value-less attribute', '<div onfocus>t</div>', '<div >t</div>'],
    ['a bare "on" and "on" inside a name stay', '<div on="1" one=2 data-onclick=3>t</div>', '<div on="1"  data-onclick=3>t</div>'],
    ['an unquoted value that runs into "onclick"', '<a x=1onclick=2>t</a>', '<a x=1onclick=2>t</a>'],
    ['an unterminated tag', '<a onclick="x', '<a '],
  ])('%s', (_, input, expected) => {
    expect(withoutEventHandlerAttributes(input)).toBe(expected);
  });

  it.each([
    ['text that reads like an attribute', 'Set <code>x</code> onclick="go()" in the markup'],
    ['a comment', '<!-- <a onclick="x"> --><p>t</p>'],
    ['a declaration and text after it', '<![if !supportLists]> onclick=x <![endif]>'],
    ['a CDATA section', '<svg><![CDATA[<a onclick="x">]]></svg>'],
    ['script content', '<script>if (a <b onclick=1) go()</script>'],
    ['textarea content up to its own end tag only', '<textarea></textareax <i onclick=1></textarea>'],
    ['style content, end tag in another case', '<style>p <i onclick=1> {}</STYLE >'],
    ['plaintext to the end', '<plaintext><a onclick=1>'],
    ['no handler anywhere', '<p class="one">on and on</p>'],
    ['non-ASCII text before raw text', 'İİİ <title>İ <a onclick=1></title>'],
  ])('leaves %s alone', (_, input) => {
    expect(withoutEventHandlerAttributes(input)).toBe(input);
  });

  it('goes on after raw text and comments', () => {
    expect(withoutEventHandlerAttributes('<script><b onclick=1></script><b onclick=2>t</b><!-- x --><i onclick=3>')).toBe(
      '<script><b onclick=1></script><b >t</b><!-- x --><i >',
    );
  });
});
