#pragma once

#include <algorithm>
#include <vector>

namespace baselib {

/// The minimal array list that holds a pool's entries.
template <class T>
class BufferPoolNodeList {
 public:
  void Add(T item) { Insert(size, std::move(item)); }

  /// An index that is not that of an element means the end.
  void Insert(int index, T item) {
    if (size == std::ssize(buffer)) buffer.resize(buffer.empty() ? FIRST_LENGTH : buffer.size() * 2);
    if (index < 0 || index > size) index = size;
    std::move_backward(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + 1);
    buffer[index] = std::move(item);
    ++size;
  }

  int Count() const { return size; }

  std::vector<T> buffer;
  int size = 0;

 private:
  static constexpr size_t FIRST_LENGTH = 4;
};

}  // namespace baselib
