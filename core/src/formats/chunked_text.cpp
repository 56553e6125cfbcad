// Text handed on in pieces (see chunked_text.hpp).
#include "vellit/chunked_text.hpp"

#include <cstdint>
#include <utility>

namespace vellit {

ChunkedText::ChunkedText(TextSink sink, std::size_t chunkBytes)
    : sink_(std::move(sink)), chunkBytes_(chunkBytes), text_(&pending_) {}

ChunkedText::ChunkedText(std::string& whole) : chunkBytes_(SIZE_MAX), text_(&whole) {}

void ChunkedText::handOnWhenFull(std::size_t length) {
  // Nothing is handed on below chunkBytes_. The whole-string constructor sets it to SIZE_MAX, so
  // that form never hands text on early.
  if (length < chunkBytes_ || length == 0) return;
  sink_(std::string_view(*text_).substr(0, length));
  text_->erase(0, length);
  handedOn_ = true;
}

void ChunkedText::flush() {
  // Without a sink (the whole-string form) the text stays in the caller's string.
  if (!sink_ || text_->empty()) return;
  sink_(*text_);
  text_->clear();
  handedOn_ = true;
}

}  // namespace vellit
