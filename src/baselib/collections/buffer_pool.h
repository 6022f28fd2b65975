#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "baselib/collections/buffer_pool_node_list.h"
#include "engine/base/time.h"

namespace baselib {

/// Spare arrays of one element type, kept by length for the next list that needs one. They are not cleared.
template <class T>
class BufferPool {
 public:
  using Array = std::shared_ptr<std::vector<T>>;

  /// Arrays whose length is no power of two are dropped after this many frames without use.
  static constexpr int COLLECT_CONDITION = 12000;

  /// The oldest of the shortest spare arrays that have at least the smallest length, or else a new one of the desired.
  Array Take(int smallest, int desired) {
    Sweep();
    int index = IndexFor(smallest);
    while (index < m_bufferMap.size && m_bufferMap.buffer[index].bufferPool.empty()) ++index;
    return TakeFrom(EntryFor(index < m_bufferMap.size ? m_bufferMap.buffer[index].bufferLength : desired));
  }

  Array TakeExactly(int length) {
    Sweep();
    return TakeFrom(EntryFor(length));
  }

  void Return(Array array) {
    if (!array) return;
    Sweep();
    std::list<Array>& arrays = EntryFor(static_cast<int>(array->size())).bufferPool;
    if (m_invalidNode.empty()) m_invalidNode.emplace_back();
    arrays.splice(arrays.end(), m_invalidNode, std::prev(m_invalidNode.end()));
    arrays.back() = std::move(array);
  }

 private:
  struct BufferPoolNode {
    int bufferLength = 0;
    int64_t lastUsedFrame = 0;
    std::list<Array> bufferPool;
  };

  int IndexFor(int length) const {
    const auto first = m_bufferMap.buffer.begin();
    return std::ranges::lower_bound(first, first + m_bufferMap.size, length, {}, &BufferPoolNode::bufferLength) - first;
  }

  BufferPoolNode& EntryFor(int length) {
    const int index = IndexFor(length);
    if (index == m_bufferMap.size || m_bufferMap.buffer[index].bufferLength != length)
      m_bufferMap.Insert(index, {length});
    m_bufferMap.buffer[index].lastUsedFrame = engine::Time::Frame();
    return m_bufferMap.buffer[index];
  }

  Array TakeFrom(BufferPoolNode& entry) {
    if (entry.bufferPool.empty()) return std::make_shared<std::vector<T>>(entry.bufferLength);
    m_invalidNode.splice(m_invalidNode.end(), entry.bufferPool, entry.bufferPool.begin());
    return std::move(m_invalidNode.back());
  }

  /// Looks at one entry a frame, each in turn.
  void Sweep() {
    const int64_t frame = engine::Time::Frame();
    if (m_bufferMap.size == 0 || m_lastCleanFrame == frame) return;
    m_lastCleanFrame = frame;
    if (m_collectIndex >= m_bufferMap.size) m_collectIndex = 0;
    BufferPoolNode& entry = m_bufferMap.buffer[m_collectIndex++];
    if (std::has_single_bit(static_cast<unsigned>(entry.bufferLength))) return;
    if (frame - entry.lastUsedFrame < COLLECT_CONDITION) return;
    entry.bufferPool.clear();
    entry.lastUsedFrame = frame;
  }

  /// One entry for each length, shortest first.
  BufferPoolNodeList<BufferPoolNode> m_bufferMap;
  /// Emptied list nodes, so that moving arrays in and out allocates nothing.
  std::list<Array> m_invalidNode;
  int m_collectIndex = 0;
  int64_t m_lastCleanFrame = 0;
};

}  // namespace baselib
