// An answer's display markup, kept up to date as the answer grows. The result is the
// markup of `stripActionFences` followed by the chat renderer, in pieces split at blank
// lines outside code blocks; but only the lines that arrived since the last update are read, so
// the cost of an update does not grow with the length of the answer.

import { isActionFenceClosing, isActionFenceOpening } from './action-fences.js';

interface _Piece {
  readonly text: string;
  readonly markup: string;
}

const _isBlank = (line: string): boolean => line.trim() === '';
const _isCodeFence = (line: string): boolean => line.trimStart().startsWith('```');

export class AnswerPieces {
  readonly #render: (piece: string) => string;
  /** How much of the answer's text has been read: up to and including its last line feed. */
  #read = 0;
  #answer = '';
  #insideAction = false;
  /** The last kept line was exactly empty (runs of empty lines show as one). */
  #lastKeptEmpty = false;
  #inCode = false;
  #closed: _Piece[] = [];
  #open: string[] = [];
  #shown: readonly _Piece[] = [];

  /** `render` turns the text of one piece into markup (the renderer and the sanitiser). */
  constructor(render: (piece: string) => string) {
    this.#render = render;
  }

  /** The markup of each piece of the answer's display text, reusing pieces that did not change. */
  update(answer: string): readonly string[] {
    if (!answer.startsWith(this.#answer.slice(0, this.#read))) this.#reset();
    this.#answer = answer;
    const end = answer.lastIndexOf('\n') + 1;
    if (end > this.#read) {
      for (const line of answer.slice(this.#read, end - 1).split('\n')) this.#readLine(line);
      this.#read = end;
    }
    return this.#show(answer.slice(this.#read));
  }

  #reset(): void {
    this.#read = 0;
    this.#answer = '';
    this.#insideAction = false;
    this.#lastKeptEmpty = false;
    this.#inCode = false;
    this.#closed = [];
    this.#open = [];
  }

  #readLine(line: string): void {
    if (this.#insideAction) {
      if (isActionFenceClosing(line)) this.#insideAction = false;
      return;
    }
    if (isActionFenceOpening(line)) {
      this.#insideAction = true;
      return;
    }
    if (line === '' && this.#lastKeptEmpty) return;
    this.#lastKeptEmpty = line === '';
    this.#addLine(line);
  }

  /** Splits kept lines into pieces at blank lines outside code blocks. */
  #addLine(line: string): void {
    if (_isCodeFence(line)) this.#inCode = !this.#inCode;
    if (!this.#inCode && _isBlank(line)) {
      if (this.#open.length) this.#closed.push(this.#piece(this.#open.join('\n'), this.#shown[this.#closed.length]));
      this.#open = [];
      return;
    }
    this.#open.push(line);
  }

  /** The pieces with the unfinished last line, the whole trimmed as display text is. */
  #show(tail: string): readonly string[] {
    const open = [...this.#open];
    if (!this.#insideAction && !isActionFenceOpening(tail) && !(tail === '' && this.#lastKeptEmpty)) {
      if (this.#inCode || !_isBlank(tail)) open.push(tail);
    }
    const texts = this.#closed.map((piece) => piece.text);
    if (open.length) texts.push(open.join('\n'));
    // Display text is trimmed: the first piece loses leading, the last trailing white space.
    if (texts.length) {
      texts[0] = texts[0]!.trimStart();
      texts[texts.length - 1] = texts[texts.length - 1]!.trimEnd();
      if (texts[texts.length - 1] === '') texts.pop();
    }
    const previous = this.#shown;
    this.#shown = texts.map((text, index) => {
      const closed = this.#closed[index];
      if (closed && closed.text === text) return closed;
      return this.#piece(text, previous[index]);
    });
    return this.#shown.map((piece) => piece.markup);
  }

  #piece(text: string, previous: _Piece | undefined): _Piece {
    return previous && previous.text === text ? previous : { text, markup: this.#render(text) };
  }
}
