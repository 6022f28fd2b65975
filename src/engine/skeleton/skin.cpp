/*
 * Keeps a skin's entries in a plain list, at most one for each pair of slot and name, and counts
 * changes so that others can notice them.
 */
#include "engine/skeleton/skin.h"

#include <algorithm>

namespace engine {
namespace {

// Takes the list as auto& so that it serves both the const lookups and the methods that change
// entries.
auto Locate(auto& entries, int slot, std::string_view name) {
  return std::find_if(entries.begin(), entries.end(),
                      [&](const Skin::Entry& entry) { return entry.slot == slot && entry.name == name; });
}

}  // namespace

const Skin::Entry* Skin::Find(int slot, std::string_view name) const {
  const auto found = Locate(m_entries, slot, name);
  // Points into the vector, so adding or removing entries can invalidate it.
  return found == m_entries.end() ? nullptr : &*found;
}

const Skin::Entry* Skin::Find(std::string_view name) const {
  const auto found = std::ranges::find(m_entries, name, &Entry::name);
  return found == m_entries.end() ? nullptr : &*found;
}

void Skin::Set(Entry entry) {
  const auto found = Locate(m_entries, entry.slot, entry.name);
  if (found == m_entries.end()) {
    m_entries.push_back(std::move(entry));
  } else {
    *found = std::move(entry);
  }
  ++m_revision;
}

void Skin::Remove(int slot, std::string_view name) {
  const auto found = Locate(m_entries, slot, name);
  // Removing what isn't there leaves the revision alone.
  if (found == m_entries.end()) return;
  m_entries.erase(found);
  ++m_revision;
}

void Skin::Merge(const Skin& other) {
  // Goes through Set, so the other's entry wins where both have one, and the revision rises with
  // each entry.
  for (const Entry& entry : other.m_entries) Set(entry);
}

}  // namespace engine
