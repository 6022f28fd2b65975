#pragma once

#include <iterator>
#include <set>
#include <type_traits>

namespace baselib {

/// A collection seen without the elements whose keys have come before, for a range-based for. Each walk starts afresh.
template <class Source, class KeySelector>
class DistinctSequence {
 public:
  /// Remembers the keys that its walk has passed.
  class Iterator {
   public:
    explicit Iterator(const DistinctSequence& sequence) : m_sequence(sequence), m_at(std::begin(sequence.m_source)) {
      SkipSeen();
    }

    decltype(auto) operator*() const { return *m_at; }
    bool operator==(std::default_sentinel_t) const { return m_at == std::end(m_sequence.m_source); }
    Iterator& operator++() {
      ++m_at;
      SkipSeen();
      return *this;
    }

   private:
    using Position = decltype(std::begin(std::declval<const Source&>()));

    void SkipSeen() {
      while (*this != std::default_sentinel && !m_seen.insert(m_sequence.m_keySelector(*m_at)).second) ++m_at;
    }

    const DistinctSequence& m_sequence;
    Position m_at;
    std::set<std::decay_t<std::invoke_result_t<KeySelector, std::iter_reference_t<Position>>>> m_seen;
  };

  DistinctSequence(const Source& source, KeySelector keySelector)
      : m_source(source), m_keySelector(std::move(keySelector)) {}

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  const Source& m_source;
  KeySelector m_keySelector;
};

}  // namespace baselib
