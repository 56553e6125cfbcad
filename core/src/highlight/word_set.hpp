// A fixed set of short words with a fast membership test, for keyword lookup.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace vellit::highlight {

class WordSet {
 public:
  // The words of every list, each list written as words separated by single spaces. The
  // lists must outlive the set (string literals do).
  explicit WordSet(std::initializer_list<std::string_view> lists);

  bool contains(std::string_view word) const;

 private:
  void insert(std::string_view word);
  std::size_t slotOf(std::string_view word) const;

  std::vector<std::string_view> slots_;  // open addressing; an empty view is a free slot
  std::size_t mask_ = 0;
  std::size_t longest_ = 0;
};

}  // namespace vellit::highlight
