// Style pieces the controls share: the focus ring, the floating panel
// surface, and a visually hidden but readable text.

import { css } from 'lit';

/** The keyboard focus ring, shown only for keyboard focus. */
export const focusRing = css`
  :focus-visible {
    outline: var(--tm-focus-ring-width) solid var(--tm-focus-ring-color);
    outline-offset: var(--tm-focus-ring-offset);
  }
`;

/**
 * The surface of a floating panel shown in the top layer (popover="manual"):
 * the user agent's popover box reset, then the raised surface with its
 * border, radius and shadow, fading and scaling in.
 */
export const floatingSurface = css`
  .floating {
    position: fixed;
    inset: auto;
    margin: 0;
    box-sizing: border-box;
    padding: var(--tm-space-1);
    border: 1px solid var(--tm-border-strong);
    border-radius: var(--tm-radius-lg);
    background: var(--tm-modal-bg);
    color: var(--tm-text-color);
    box-shadow: var(--tm-shadow-lg);
    -webkit-backdrop-filter: var(--tm-backdrop-filter);
    backdrop-filter: var(--tm-backdrop-filter);
    font: inherit;
    font-family: var(--tm-font-sans);
    font-size: var(--tm-text-sm);
    overflow: auto;
  }
  .floating:not(:popover-open) {
    display: none;
  }
  .floating:popover-open {
    animation: tm-floating-in var(--tm-duration-fast) var(--tm-ease-out);
  }
  @keyframes tm-floating-in {
    from {
      opacity: 0;
      transform: scale(var(--tm-motion-scale-in));
    }
  }
`;

export const visuallyHidden = css`
  .visually-hidden {
    position: absolute;
    width: 1px;
    height: 1px;
    margin: -1px;
    padding: 0;
    overflow: hidden;
    clip: rect(0 0 0 0);
    white-space: nowrap;
    border: 0;
  }
`;
