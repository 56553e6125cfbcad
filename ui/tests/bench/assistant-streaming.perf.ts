// The assistant panel while an answer streams in: a 200 KB answer in 2,000 pieces,
// one piece per frame, each timed from its arrival to the panel drawn and laid out
// with it. Rendering should stay incremental: the cost of a piece must not grow with
// the length of the answer before it.

import { expect, test } from '@playwright/test';
import { percentile } from './support/editor-bench.js';

const PIECES = 2_000;
const PIECE_LENGTH = 100;

/** 200 KB of the Markdown a model writes: headings, paragraphs with inline marks, lists, code, tables. */
function answerText(): string {
  const sections: string[] = [];
  for (let i = 0; sections.join('\n\n').length < PIECES * PIECE_LENGTH; i++) {
    sections.push(
      `## Section ${i}`,
      `This paragraph explains **point ${i}** with some *emphasis*, a \`code span\` and a [link](https://example.org/${i}).`,
      `- first item of list ${i}\n- second item with **bold**\n- third item`,
      i % 3 === 0 ? '```ts\nconst value = compute(' + i + ');\nconsole.log(value);\n```' : `| a | b |\n| --- | --- |\n| ${i} | ${i * 2} |`,
    );
  }
  return sections.join('\n\n').slice(0, PIECES * PIECE_LENGTH);
}

test('a 200 KB answer streamed in 2,000 pieces', async ({ page }) => {
  await page.goto('/tests/browser/fixtures/assistant.html');
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
  const text = answerText();
  const times = await page.evaluate(
    async ({ text, size }) => {
      const { useTransport, panel } = window.assistantPage;
      const frame = () => new Promise<void>((resolve) => requestAnimationFrame(() => resolve()));
      const times: number[] = [];
      const list = () => panel.querySelector('.ai__messages')!;
      const conversation = useTransport({
        async *stream() {
          for (let at = 0; at < text.length; at += size) {
            const start = performance.now();
            yield text.slice(at, at + size);
            await frame();
            await panel.updateComplete;
            void list().scrollHeight; // lays the page out with the new piece
            times.push(performance.now() - start);
          }
        },
      });
      await conversation.sendMessage('Write a long document');
      return times;
    },
    { text, size: PIECE_LENGTH },
  );
  const tenth = Math.floor(times.length / 10);
  const early = times.slice(0, tenth);
  const late = times.slice(-tenth);
  const p95 = percentile(times, 0.95);
  const growth = percentile(late, 0.5) / percentile(early, 0.5);
  console.log(
    `assistant streaming, ${times.length} pieces of ${PIECE_LENGTH} characters: median ${percentile(times, 0.5).toFixed(2)} ms, ` +
      `95th percentile ${p95.toFixed(2)} ms (target under one frame, 16.7 ms: ${p95 < 16.7 ? 'met' : 'NOT met'})`,
  );
  console.log(
    `assistant streaming, last tenth vs first tenth by median: ${percentile(late, 0.5).toFixed(2)} ms vs ${percentile(early, 0.5).toFixed(2)} ms, ` +
      `${growth.toFixed(2)}x (incremental when close to 1x)`,
  );
});
