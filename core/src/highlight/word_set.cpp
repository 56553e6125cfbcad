#include "word_set.hpp"

#include <bit>
#include <cstdint>

namespace vellit::highlight {

namespace {

// FNV-1a: words are a few bytes long, so every byte is cheap to mix in.
std::uint32_t hashWord(std::string_view word) {
  std::uint32_t hash = 2166136261u;
  for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

std::size_t countWords(std::string_view list) {
  std::size_t count = list.empty() ? 0 : 1;
  for (const char c : list) count += c == ' ';
  return count;
}

}  // namespace

WordSet::WordSet(std::initializer_list<std::string_view> lists) {
  std::size_t words = 0;
  for (const std::string_view list : lists) words += countWords(list);
  // At most a quarter full, so that a probe seldom goes past its first slot.
  slots_.resize(std::bit_ceil(words * 4 + 1));
  mask_ = slots_.size() - 1;
  for (std::string_view list : lists) {
    while (!list.empty()) {
      const std::size_t space = list.find(' ');
      insert(list.substr(0, space));
      list.remove_prefix(space == std::string_view::npos ? list.size() : space + 1);
    }
  }
}

void WordSet::insert(std::string_view word) {
  slots_[slotOf(word)] = word;
  if (word.size() > longest_) longest_ = word.size();
}

// The slot that holds `word`, or the free slot where it would go.
std::size_t WordSet::slotOf(std::string_view word) const {
  std::size_t slot = hashWord(word) & mask_;
  while (!slots_[slot].empty() && slots_[slot] != word) slot = (slot + 1) & mask_;
  return slot;
}

bool WordSet::contains(std::string_view word) const {
  return word.size() <= longest_ && !word.empty() && !slots_[slotOf(word)].empty();
}

}  // namespace vellit::highlight
