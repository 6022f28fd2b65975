#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <utility>

#include "baselib/collections/buffer_pool.h"

namespace baselib {

/// A growable list whose arrays are recycled through a pool that all lists of its element type share. Positions out of
/// range are ignored, except where said. Main thread only.
template <class T>
class PooledList {
 public:
  using Array = typename BufferPool<T>::Array;
  /// Positive when the left goes after the right.
  using CompareFunc = std::function<int(const T& left, const T& right)>;

  /// Walks a list, reading it afresh at each step.
  class Enumerator {
   public:
    explicit Enumerator(const PooledList& list) : m_list(list) {}

    bool MoveNext() { return m_list.buffer && ++m_index < m_list.size; }
    decltype(auto) Current() const { return m_list[m_index]; }
    [[noreturn]] void Reset() { throw std::logic_error("An enumerator cannot be reset"); }

   private:
    const PooledList& m_list;
    int m_index = -1;
  };

  PooledList() = default;
  PooledList(const PooledList&) = delete;
  PooledList& operator=(const PooledList&) = delete;

  /// Throws only beyond the array, not beyond `size`.
  decltype(auto) operator[](int index) const {
    if (!buffer) throw std::out_of_range("The list has no array");
    return buffer->at(index);
  }
  Enumerator GetEnumerator() const { return Enumerator(*this); }

  void Reserve(int capacity) {
    if (!buffer || Capacity() < capacity) Grow(capacity);
  }
  /// Keeps the array and what is in it.
  void Clear() { size = 0; }
  /// Hands the array to the pool.
  void Release() {
    size = 0;
    s_pool.Return(std::exchange(buffer, nullptr));
  }
  /// Changes to an array of exactly the list's size, or to none.
  void Trim() {
    if (size == 0) return Release();
    if (size < Capacity()) MoveTo(s_pool.TakeExactly(size));
  }
  /// The list's own array, trimmed. It goes back to the pool when the list is released or resized.
  Array ToArray() {
    Trim();
    return buffer;
  }

  void Add(T item) { Insert(size, std::move(item)); }
  /// An index that is not that of an element means the end.
  void Insert(int index, T item) {
    if (size == Capacity()) Grow(1);
    if (index < 0 || index > size) index = size;
    std::move_backward(At(index), At(size), At(size + 1));
    *At(index) = std::move(item);
    ++size;
  }

  void AddRange(std::span<const T> collection, int rangeCount) { InsertRange(size, 0, collection, rangeCount); }
  void InsertRange(int index, std::span<const T> collection, int rangeCount) {
    InsertRange(index, 0, collection, rangeCount);
  }
  /// Throws, with nothing changed, std::out_of_range for either index and std::invalid_argument for a range that ends
  /// beyond the collection.
  void InsertRange(int index, int collectionStartIndex, std::span<const T> collection, int rangeCount) {
    if (!collection.data()) return;
    const int length = static_cast<int>(collection.size());
    if (index < 0 || index > size || collectionStartIndex < 0 || collectionStartIndex > length) {
      throw std::out_of_range("An index is out of range");
    }
    const int count = std::min(length, rangeCount);
    if (count < 1) return;
    if (count > length - collectionStartIndex) throw std::invalid_argument("The range ends beyond the collection");
    Reserve(size + count);
    std::move_backward(At(index), At(size), At(size + count));
    std::ranges::copy(collection.subspan(collectionStartIndex, count), At(index));
    size += count;
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  /// -1 when there is none.
  int IndexOf(const T& item) const {
    for (int i = 0; buffer && i < size; ++i) {
      if (*At(i) == item) return i;
    }
    return -1;
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }
  void RemoveAt(int index) {
    if (!buffer || index < 0 || index >= size) return;
    std::move(At(index + 1), At(size), At(index));
    *At(--size) = T{};
  }
  /// The default value when the list is empty.
  T Pop() {
    if (!buffer || size == 0) return T{};
    T last = std::move(*At(size - 1));
    RemoveAt(size - 1);
    return last;
  }

  /// A stable sort in place, quick on a list that is nearly in order.
  void Sort(const CompareFunc& comparer) {
    int start = 0;
    for (bool hasSwapped = true; hasSwapped;) {
      hasSwapped = false;
      for (int i = start; i < size - 1; ++i) {
        if (comparer(*At(i), *At(i + 1)) > 0) {
          std::iter_swap(At(i), At(i + 1));
          hasSwapped = true;
        } else if (!hasSwapped) {
          start = std::max(i - 1, 0);
        }
      }
    }
  }

  /// May be null. The elements in use are its first `size`.
  Array buffer;
  int size = 0;

 private:
  static constexpr int FIRST_LENGTH = 32;

  int Capacity() const { return buffer ? static_cast<int>(buffer->size()) : 0; }
  auto At(int index) const { return buffer->begin() + index; }

  void Grow(int min) {
    const int doubled = std::max(Capacity() * 2, FIRST_LENGTH);
    const int desired = doubled >= min ? doubled : min / FIRST_LENGTH * FIRST_LENGTH * 2;
    MoveTo(s_pool.Take(std::max({min, Capacity() + 1, FIRST_LENGTH}), desired));
  }

  void MoveTo(Array array) {
    if (buffer) std::copy(At(0), At(size), array->begin());
    s_pool.Return(std::exchange(buffer, std::move(array)));
  }

  static inline BufferPool<T> s_pool;
};

}  // namespace baselib
