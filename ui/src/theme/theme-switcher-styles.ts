// The look of the appearance panel.

import { css } from 'lit';

export const switcherPanelStyles = css`
  :host {
    display: flex;
    flex-direction: column;
    width: min(400px, calc(100vw - 16px));
    max-height: min(640px, calc(100vh - 64px));
    color: var(--tm-text-color);
    font-family: var(--tm-font-sans);
    font-size: var(--tm-text-sm);
  }
  .head {
    display: flex;
    align-items: flex-start;
    gap: var(--tm-space-2);
    padding: var(--tm-space-3) var(--tm-space-3) var(--tm-space-2) var(--tm-space-4);
  }
  .head__text {
    flex: 1;
  }
  .head h2 {
    margin: 0;
    font-size: var(--tm-text-md);
    font-weight: var(--tm-font-semibold);
  }
  .head p,
  .hint {
    margin: var(--tm-space-0_5) 0 0;
    color: var(--tm-text-subtle);
    font-size: var(--tm-text-xs);
  }
  .scroll {
    flex: 1;
    min-height: 0;
    overflow-y: auto;
    padding: 0 var(--tm-space-4) var(--tm-space-3);
  }
  .filters {
    position: sticky;
    top: 0;
    z-index: 1;
    display: flex;
    gap: var(--tm-space-1_5);
    align-items: center;
    padding: var(--tm-space-2) 0;
    background: var(--tm-modal-bg);
  }
  .filters tm-text-field {
    flex: 1;
  }
  .filters tm-select {
    min-width: 84px;
  }
  .layout {
    display: inline-flex;
    padding: 2px;
    border: 1px solid var(--tm-border);
    border-radius: var(--tm-radius-md);
  }
  .layout tm-button {
    --tm-density-control-height: 24px;
  }
  h3 {
    margin: var(--tm-space-4) 0 var(--tm-space-2);
    color: var(--tm-text-subtle);
    font-size: var(--tm-text-2xs);
    font-weight: var(--tm-font-semibold);
    letter-spacing: var(--tm-tracking-wider);
    text-transform: uppercase;
  }
  .themes {
    display: grid;
    grid-template-columns: repeat(3, 1fr);
    gap: var(--tm-space-1_5);
  }
  .themes--list {
    grid-template-columns: 1fr;
    gap: 2px;
  }
  .theme {
    all: unset;
    box-sizing: border-box;
    position: relative;
    display: flex;
    flex-direction: column;
    gap: var(--tm-space-1);
    min-width: 0;
    padding: var(--tm-space-2);
    border: 1px solid var(--tm-border);
    border-radius: var(--tm-radius-md);
    cursor: pointer;
  }
  .themes--list .theme {
    flex-direction: row;
    align-items: center;
    gap: var(--tm-space-2);
    padding: var(--tm-space-1_5) var(--tm-space-2);
    border-color: transparent;
  }
  .theme:hover {
    background: var(--tm-content-hover-bg);
  }
  .theme[aria-checked='true'] {
    border-color: var(--tm-primary);
    background: var(--tm-primary-subtle);
  }
  .theme:focus-visible {
    outline: var(--tm-focus-ring-width) solid var(--tm-focus-ring-color);
    outline-offset: 1px;
  }
  .theme__colour {
    width: 100%;
    height: 22px;
    border-radius: var(--tm-radius-sm);
    box-shadow: inset 0 0 0 1px rgba(128, 128, 128, 0.25);
  }
  .themes--list .theme__colour {
    flex: none;
    width: 16px;
    height: 16px;
    border-radius: 50%;
  }
  .theme__colour--system {
    background: linear-gradient(90deg, #0f172a 50%, #f8fafc 50%);
  }
  .theme__label {
    overflow: hidden;
    font-size: var(--tm-text-xs);
    font-weight: var(--tm-font-medium);
    white-space: nowrap;
    text-overflow: ellipsis;
  }
  .themes--list .theme__label {
    flex: 1;
    font-size: var(--tm-text-sm);
  }
  .theme__mode {
    color: var(--tm-text-subtle);
    font-size: var(--tm-text-2xs);
  }
  .theme__check {
    position: absolute;
    top: 4px;
    right: 4px;
    color: var(--tm-primary);
  }
  .themes--list .theme__check {
    position: static;
  }
  .empty {
    padding: var(--tm-space-4) 0;
    color: var(--tm-text-subtle);
    text-align: center;
  }
  .accents {
    display: flex;
    flex-wrap: wrap;
    gap: var(--tm-space-2);
  }
  .accent {
    all: unset;
    position: relative;
    display: inline-flex;
    align-items: center;
    justify-content: center;
    width: 26px;
    height: 26px;
    border-radius: 50%;
    color: #ffffff;
    cursor: pointer;
    box-shadow: inset 0 0 0 1px rgba(0, 0, 0, 0.12);
  }
  .accent:focus-visible {
    outline: var(--tm-focus-ring-width) solid var(--tm-focus-ring-color);
    outline-offset: 2px;
  }
  .accent[aria-checked='true'] {
    box-shadow: 0 0 0 2px var(--tm-modal-bg), 0 0 0 4px var(--tm-text-color);
  }
  .accent--custom {
    box-shadow: none;
  }
  .accent--custom.accent--active tm-color-picker {
    border-radius: 50%;
    box-shadow: 0 0 0 2px var(--tm-modal-bg), 0 0 0 4px var(--tm-text-color);
  }
  .densities {
    display: grid;
    gap: var(--tm-space-1);
  }
  .density {
    all: unset;
    display: flex;
    align-items: center;
    gap: var(--tm-space-2_5);
    padding: var(--tm-space-2);
    border: 1px solid var(--tm-border);
    border-radius: var(--tm-radius-md);
    cursor: pointer;
  }
  .density:hover {
    background: var(--tm-content-hover-bg);
  }
  .density[aria-checked='true'] {
    border-color: var(--tm-primary);
    background: var(--tm-primary-subtle);
  }
  .density:focus-visible {
    outline: var(--tm-focus-ring-width) solid var(--tm-focus-ring-color);
  }
  .density__text {
    display: flex;
    flex: 1;
    flex-direction: column;
  }
  .density__label {
    font-weight: var(--tm-font-medium);
  }
  .motion {
    margin-top: var(--tm-space-4);
  }
  .foot {
    display: flex;
    align-items: center;
    gap: var(--tm-space-2);
    padding: var(--tm-space-3) var(--tm-space-4);
    border-top: 1px solid var(--tm-border);
  }
  .foot__text {
    flex: 1;
    font-size: var(--tm-text-xs);
  }
  .foot__title {
    font-weight: var(--tm-font-medium);
  }
`;
