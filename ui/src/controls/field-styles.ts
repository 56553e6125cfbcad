// The look shared by the text field and the text area: label, box, hint
// and error line.

import { css } from 'lit';

export const fieldStyles = css`
  :host {
    display: flex;
    flex-direction: column;
    gap: var(--tm-space-1);
    font-family: var(--tm-font-sans);
  }
  .label {
    color: var(--tm-text-color);
    font-size: var(--tm-text-sm);
    font-weight: var(--tm-font-semibold);
  }
  .box {
    display: flex;
    align-items: center;
    gap: var(--tm-space-1_5);
    box-sizing: border-box;
    border: 1px solid var(--tm-input-border);
    border-radius: var(--tm-input-radius);
    background: var(--tm-input-bg);
    color: var(--tm-input-text);
    transition:
      border-color var(--tm-duration-fast) var(--tm-ease-default),
      box-shadow var(--tm-duration-fast) var(--tm-ease-default);
  }
  .box:hover {
    border-color: var(--tm-border-strong);
  }
  .box:focus-within {
    border-color: var(--tm-input-border-focus);
    box-shadow: 0 0 0 var(--tm-focus-glow-spread) var(--tm-focus-glow-color);
  }
  :host([invalid]) .box,
  .box--error {
    border-color: var(--tm-danger);
  }
  :host([disabled]) .box {
    opacity: 0.5;
  }
  input,
  textarea {
    all: unset;
    flex: 1;
    min-width: 0;
    box-sizing: border-box;
    color: inherit;
    font-family: inherit;
    font-size: var(--tm-text-sm);
  }
  input::placeholder,
  textarea::placeholder {
    color: var(--tm-text-subtle);
  }
  .hint {
    color: var(--tm-text-subtle);
    font-size: var(--tm-text-xs);
    line-height: var(--tm-leading-normal);
  }
  .error {
    color: var(--tm-danger);
    font-size: var(--tm-text-xs);
  }
`;
