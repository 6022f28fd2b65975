#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace core {

/// Saved records are shared with whoever asked for them and told apart by identity, so lists hold them by pointer.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

/// The first record whose field has this value, or null.
template <class Record, class Field, class Value>
std::shared_ptr<Record> FindRecord(const RecordList<Record>& list, Field Record::*field, const Value& value) {
  const auto found = std::ranges::find_if(list, [&](const auto& record) { return (*record).*field == value; });
  return found == list.end() ? nullptr : *found;
}

}  // namespace core
