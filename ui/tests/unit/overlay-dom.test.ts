// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { onClickOutside, onEscape } from '../../src/controls/overlay/dismiss.js';
import { portalToTop } from '../../src/controls/overlay/portal.js';
import { enclosingModal, scrollParents } from '../../src/controls/overlay/scroll-parents.js';

afterEach(() => {
  document.body.replaceChildren();
  vi.useRealTimers();
});

function build(html: string): void {
  document.body.innerHTML = html;
}

const byId = (id: string): HTMLElement => document.getElementById(id) as HTMLElement;

describe('portalToTop', () => {
  it('moves the panel to the end of the body and puts it back before its old sibling', () => {
    build('<div id="parent"><span id="panel"></span><i id="next"></i></div><p id="last"></p>');
    const undo = portalToTop(byId('panel'));
    expect(document.body.lastElementChild?.id).toBe('panel');
    undo();
    expect([...byId('parent').children].map((child) => child.id)).toEqual(['panel', 'next']);
  });

  it('puts it at the parent\'s end when the old sibling has left', () => {
    build('<div id="parent"><span id="panel"></span><i id="next"></i></div>');
    const undo = portalToTop(byId('panel'));
    byId('next').remove();
    undo();
    expect(byId('parent').lastElementChild?.id).toBe('panel');
  });

  it('does nothing for a panel without a parent, already in the body, or moved away since', () => {
    const loose = document.createElement('div');
    portalToTop(loose)();
    expect(loose.parentNode).toBeNull();

    build('<span id="panel"></span><p id="after"></p>');
    portalToTop(byId('panel'))();
    expect(document.body.firstElementChild?.id).toBe('panel');

    build('<div id="parent"><span id="panel"></span></div><div id="elsewhere"></div>');
    const undo = portalToTop(byId('panel'));
    byId('elsewhere').append(byId('panel'));
    undo();
    expect(byId('panel').parentElement?.id).toBe('elsewhere');
  });
});

describe('onClickOutside', () => {
  it('ignores the opening click, then reports clicks outside but not inside', async () => {
    build('<div id="panel"><b id="inside"></b></div><div id="outside"></div>');
    const callback = vi.fn();
    const undo = onClickOutside([null, byId('panel')], callback);
    byId('outside').click(); // the click that opened the panel, still being dispatched
    expect(callback).not.toHaveBeenCalled();
    await new Promise((resolve) => setTimeout(resolve, 0));
    byId('inside').click();
    expect(callback).not.toHaveBeenCalled();
    byId('outside').click();
    expect(callback).toHaveBeenCalledTimes(1);
    undo();
    byId('outside').click();
    expect(callback).toHaveBeenCalledTimes(1);
  });

  it('registers nothing when undone before the next task', async () => {
    build('<div id="outside"></div>');
    const callback = vi.fn();
    onClickOutside([], callback)();
    await new Promise((resolve) => setTimeout(resolve, 0));
    byId('outside').click();
    expect(callback).not.toHaveBeenCalled();
  });
});

describe('onEscape', () => {
  it('calls back on Escape only, until undone', () => {
    build('<input id="field">');
    const callback = vi.fn();
    const undo = onEscape(callback);
    byId('field').dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    byId('field').dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    undo();
    byId('field').dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    expect(callback).toHaveBeenCalledTimes(1);
  });
});

describe('scrollParents and the enclosing dialog', () => {
  it('lists scrolling ancestors nearest first, through shadow roots', () => {
    build(`
      <div id="outer" style="overflow: auto">
        <div id="plain">
          <div id="sideways" style="overflow-x: scroll">
            <div id="host" class="tm-modal"></div>
          </div>
        </div>
      </div>`);
    const shadow = byId('host').attachShadow({ mode: 'open' });
    const inner = document.createElement('div');
    inner.style.overflowY = 'overlay';
    const target = document.createElement('span');
    inner.append(target);
    shadow.append(inner);
    expect(scrollParents(target).map((element) => element.id || 'inner')).toEqual(['inner', 'sideways', 'outer']);
    expect(enclosingModal(target)?.id).toBe('host');
    expect(enclosingModal(byId('outer'))).toBeNull();
  });
});
