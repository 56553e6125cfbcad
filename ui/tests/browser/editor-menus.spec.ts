import { expect, test, type Page } from '@playwright/test';
import { area, areaAt, expectShape, openEditor, placeCaret, readBlocks, row, setBlocks } from './support/editor-page.js';

const items = (page: Page) => page.locator('.tm-slash-menu__item');
const activeItem = (page: Page) => page.locator('.tm-slash-menu__item--active .tm-slash-menu__item-label');

async function openSlashMenu(page: Page, blockId: string): Promise<void> {
  await placeCaret(page, blockId, 0);
  await page.keyboard.press('/');
  await expect(page.locator('.tm-slash-menu__search')).toBeFocused();
}

test.describe('slash menu', () => {
  test('filters, groups and moves the active item by key', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '' }]);
    await openSlashMenu(page, 'p');
    await expect(page.locator('.tm-slash-menu__group-label')).toHaveText(['BASIC', 'ADVANCED', 'LISTS', 'MEDIA']);
    await expect(items(page)).toHaveCount(19);
    expect(await readBlocks(page)).toEqual([{ id: 'p', type: 'paragraph', content: '' }]);

    for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowDown');
    await expect(activeItem(page)).toHaveText('Code');
    await expect(page.locator('.tm-slash-menu__search')).toHaveAttribute('aria-activedescendant', 'slash-item-3');
    await page.keyboard.type('list');
    await expect(page.locator('.tm-slash-menu__group-label')).toHaveText(['LISTS']);
    await expect(items(page)).toHaveText(['Bullet List', 'Numbered List', 'To-do List']);
    await expect(activeItem(page)).toHaveText('Bullet List');
    await page.keyboard.press('ArrowUp');
    await expect(activeItem(page)).toHaveText('Bullet List');

    await page.locator('.tm-slash-menu__search').fill('zzz');
    await expect(page.locator('.tm-slash-menu__empty')).toHaveText('No results');
    await page.keyboard.press('Enter');
    await expect(page.locator('.tm-slash-menu')).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(page.locator('.tm-slash-menu')).toHaveCount(0);
    await expect(area(page, 'p')).toBeFocused();
  });

  test('choosing "Diagram" turns the empty block into the default diagram', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '', meta: { indent: 2 } }]);
    await openSlashMenu(page, 'p');
    await page.keyboard.type('diag');
    await page.keyboard.press('Enter');
    expect(await readBlocks(page)).toEqual([{ id: 'p', type: 'mermaid', content: 'graph TD\n  A[Start] --> B[End]' }]);
  });

  test('choosing by mouse; a numbered item after two numbered items shows "3."', async ({ page }) => {
    await openEditor(page, [
      { id: 'a', type: 'numbered-list', content: 'a', meta: { index: 1 } },
      { id: 'b', type: 'numbered-list', content: 'b', meta: { index: 2 } },
      { id: 'p', type: 'paragraph', content: '' },
    ]);
    await openSlashMenu(page, 'p');
    await page.getByRole('option', { name: 'Numbered List' }).click();
    await expect(row(page, 'p').locator('.tm-block-list__marker--num')).toHaveText('3.');
    await expect(area(page, 'p')).toBeFocused();
    await page.keyboard.press('Control+z');
    await expectShape(page, [
      ['numbered-list', 'a'],
      ['numbered-list', 'b'],
      ['paragraph', ''],
    ]);
  });

  test('"To-do List" gives an unchecked to-do; a press outside closes the menu', async ({ page }) => {
    await openEditor(page, [
      { id: 'p', type: 'paragraph', content: '' },
      { id: 'q', type: 'paragraph', content: 'other' },
    ]);
    await openSlashMenu(page, 'p');
    await area(page, 'q').click();
    await expect(page.locator('.tm-slash-menu')).toHaveCount(0);
    await openSlashMenu(page, 'p');
    await page.keyboard.type('to-do');
    await page.keyboard.press('Enter');
    expect((await readBlocks(page))[0]).toEqual({ id: 'p', type: 'todo', content: '', meta: { done: false } });
  });

  test('"/" in a block with text is typed as text', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'a' }]);
    await placeCaret(page, 'p', 1);
    await page.keyboard.press('/');
    await expect(page.locator('.tm-slash-menu')).toHaveCount(0);
    await expectShape(page, [['paragraph', 'a/']]);
  });
});

test.describe('gutter', () => {
  const gutterButton = (page: Page, label: string) => page.locator('.tm-block-editor__gutter').getByRole('button', { name: label });

  test('adds a block of a chosen type below the hovered row', async ({ page }) => {
    await openEditor(page, [
      { id: 'a', type: 'paragraph', content: 'first' },
      { id: 'b', type: 'paragraph', content: 'second' },
    ]);
    await row(page, 'a').hover();
    await gutterButton(page, 'Add block below').click();
    const menu = page.getByRole('menu', { name: 'Add block' });
    await expect(menu.getByRole('menuitem')).toHaveCount(19);
    await menu.getByRole('menuitem', { name: 'Quote' }).click();
    await expectShape(page, [
      ['paragraph', 'first'],
      ['quote', ''],
      ['paragraph', 'second'],
    ]);
    await expect(areaAt(page, 1)).toBeFocused();
  });

  test('block menu: move, "Turn into" and delete', async ({ page }) => {
    await openEditor(page, [
      { id: 'a', type: 'paragraph', content: 'first' },
      { id: 't', type: 'todo', content: 'task', meta: { done: true } },
      { id: 'd', type: 'divider', content: '' },
    ]);
    const openBlockMenu = async (blockId: string) => {
      await row(page, blockId).hover();
      await gutterButton(page, 'Drag to reorder, or click for block options').click();
      return page.getByRole('menu', { name: 'Block options' });
    };
    let menu = await openBlockMenu('a');
    await expect(menu.getByRole('menuitem', { name: 'Move up' })).toHaveAttribute('aria-disabled', 'true');
    await menu.getByRole('menuitem', { name: 'Move down' }).click();
    await expectShape(page, [
      ['todo', 'task'],
      ['paragraph', 'first'],
      ['divider', ''],
    ]);

    menu = await openBlockMenu('t');
    await menu.getByRole('menuitem', { name: 'Turn into' }).click();
    const submenu = page.getByRole('menu', { name: 'Turn into' });
    await expect(submenu.getByRole('menuitem', { name: 'To-do List' })).toHaveAttribute('aria-disabled', 'true');
    await submenu.getByRole('menuitem', { name: 'Heading 3' }).click();
    expect((await readBlocks(page))[0]).toEqual({ id: 't', type: 'heading', content: 'task', meta: { level: 3 } });

    menu = await openBlockMenu('d');
    await expect(menu.getByRole('menuitem', { name: 'Turn into' })).toHaveCount(0);
    await expect(menu.getByRole('menuitem', { name: 'Move down' })).toHaveAttribute('aria-disabled', 'true');
    await menu.getByRole('menuitem', { name: 'Delete' }).click();
    await expectShape(page, [
      ['heading', 'task'],
      ['paragraph', 'first'],
    ]);
  });

  test('deleting the only block shows the empty state; clicking it gives a focused paragraph', async ({ page }) => {
    await openEditor(page, [{ id: 'a', type: 'paragraph', content: 'only' }]);
    await row(page, 'a').hover();
    await gutterButton(page, 'Delete block').click();
    const empty = page.locator('.tm-block-editor__empty');
    await expect(empty).toHaveText('Click to add a block, or press / for commands');
    await empty.click();
    await expect(areaAt(page, 0)).toBeFocused();
    const blocks = await readBlocks(page);
    expect(blocks).toHaveLength(1);
    expect(blocks[0]).toMatchObject({ type: 'paragraph', content: '' });
    expect(blocks[0]?.id).toMatch(/^blk-\d+-[0-9a-z]{5}$/);
    await setBlocks(page, []);
  });
});
