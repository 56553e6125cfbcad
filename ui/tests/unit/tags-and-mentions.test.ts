import { describe, expect, it } from 'vitest';
import {
  filterMentionItems,
  insertMention,
  mentionStart,
  placeSuggestions,
  readMentionSettings,
  withMention,
} from '../../src/editor/blocks/mention/mention-rules.js';
import { readTags, withCommaSeparatedTags, withTag } from '../../src/editor/blocks/tags/tag-rules.js';
import { SAMPLE_MENTION_PEOPLE } from '../../src/model/index.js';

describe('tags', () => {
  it('reading keeps non-blank texts in order, untrimmed, at most 50', () => {
    expect(readTags(['a', ' ', 7, null, ' b ', ''])).toEqual(['a', ' b ']);
    expect(readTags('a,b')).toEqual([]);
    expect(readTags(Array.from({ length: 60 }, (_, i) => `t${i}`))).toHaveLength(50);
  });

  it('a tag is added trimmed and cut to 80 characters, never twice, never a fifty-first', () => {
    expect(withTag([], '  word ')).toEqual(['word']);
    expect(withTag(['word'], 'word')).toBeNull();
    expect(withTag(['word'], 'Word')).toEqual(['word', 'Word']);
    expect(withTag([], '   ')).toBeNull();
    expect(withTag([], 'x'.repeat(100))).toEqual(['x'.repeat(80)]);
    expect(withTag(Array.from({ length: 50 }, (_, i) => `t${i}`), 'more')).toBeNull();
  });

  it('pasted text with commas adds every piece but the last, which stays in the field', () => {
    expect(withCommaSeparatedTags(['a'], 'one, two,a,  ,three')).toEqual({ tags: ['a', 'one', 'two'], rest: 'three' });
  });
});

describe('mentions', () => {
  it.each([
    ['@', 1, 0],
    ['hi @ka', 6, 3],
    ['mail a@b', 8, null],
    ['@ka x', 5, null],
    ['x\n@k', 4, 2],
    ['no trigger', 5, null],
  ])('in %j at %i the mention starts at %j', (text, caret, start) => {
    expect(mentionStart(text, caret, '@')).toBe(start);
  });

  it('filters by label or description without regard to case, in list order', () => {
    expect(filterMentionItems(SAMPLE_MENTION_PEOPLE, 'DES').map((item) => item.description)).toEqual(['Design']);
    expect(filterMentionItems(SAMPLE_MENTION_PEOPLE, '')).toHaveLength(4);
    expect(filterMentionItems(SAMPLE_MENTION_PEOPLE, 'zzz')).toEqual([]);
  });

  it('settings take defaults for malformed values and ignore people without a text id and label', () => {
    expect(readMentionSettings({ trigger: '!', rows: Number.NaN, items: [{ id: 1, label: 'x' }, { id: 'o', label: 'Ops' }] })).toEqual({
      items: [{ id: 'o', label: 'Ops' }],
      trigger: '@',
      placeholder: 'Type @ to mention someone...',
      rows: 3,
    });
    expect(readMentionSettings(undefined).items).toBe(SAMPLE_MENTION_PEOPLE);
    expect(readMentionSettings({ trigger: '#' }).trigger).toBe('#');
  });

  it('a pick replaces the trigger and query, and is recorded once', () => {
    expect(insertMention('hi @op!', 3, 6, '@Ops ')).toEqual({ text: 'hi @Ops !', start: 3, end: 8 });
    const ops = { id: 'o', label: 'Ops' };
    expect(withMention(undefined, ops)).toEqual([ops]);
    expect(withMention([ops], ops)).toBeNull();
  });

  it('the list goes below the caret line, above it near the bottom, and stays inside the viewport', () => {
    const viewport = { width: 800, height: 600 };
    const size = { width: 260, height: 200 };
    expect(placeSuggestions({ top: 100, bottom: 120, left: 50 }, size, viewport)).toEqual({ top: 124, left: 50 });
    expect(placeSuggestions({ top: 450, bottom: 470, left: 700 }, size, viewport)).toEqual({ top: 246, left: 532 });
    expect(placeSuggestions({ top: 150, bottom: 170, left: 2 }, { width: 260, height: 500 }, viewport)).toEqual({ top: 8, left: 8 });
  });
});
