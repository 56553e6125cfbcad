// Text written in one place and handed on in pieces, so that a long text is never held
// whole: the streamed writers append to text() and let go of what they wrote once it
// makes a piece.
//
// Example: with pieces of 4 bytes, appending "ab", then "cde", then "f" and flushing
// hands on "abcde" (after the second append, with handOnWhenFull()) and then "f".
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vellit {

// Takes a text piece by piece, in order.
using TextSink = std::function<void(std::string_view)>;

// How much text the streamed writers gather before handing it on: handing a piece on costs
// little at this size, and it is small beside any text worth streaming.
inline constexpr std::size_t kTextChunkBytes = 64 * 1024;

class ChunkedText {
 public:
  // Hands the text to `sink` in pieces of `chunkBytes` or more (the last may be shorter).
  explicit ChunkedText(TextSink sink, std::size_t chunkBytes = kTextChunkBytes);
  // Writes the whole text straight into `whole`, where it stays: nothing is handed on, so
  // a writer that makes the whole text at once copies it no further.
  explicit ChunkedText(std::string& whole);
  // text() refers into this object or the caller's string; neither may be moved away.
  ChunkedText(const ChunkedText&) = delete;
  ChunkedText& operator=(const ChunkedText&) = delete;

  // The text not yet handed on; writers append to it.
  std::string& text() { return *text_; }
  // Whether the text not yet handed on makes a piece.
  bool full() const { return text_->size() >= chunkBytes_; }
  // Hands on the text not yet handed on when it makes a piece.
  void handOnWhenFull() { handOnWhenFull(text_->size()); }
  // Hands on the first `length` bytes of that text when they make a piece (and are not
  // none); the rest waits for more.
  void handOnWhenFull(std::size_t length);
  // Hands on all the text not yet handed on, if there is any.
  void flush();
  // Whether any piece has been handed on.
  bool handedOn() const { return handedOn_; }

 private:
  TextSink sink_;  // none when the whole text stays in the caller's string
  std::size_t chunkBytes_;
  std::string pending_;
  std::string* text_;
  bool handedOn_ = false;
};

}  // namespace vellit
