#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Says which picture stands for which attachment of which slot. Skeletons that share a skin all show a change to it
/// at once, and a rig's own skins last for the whole run.
class Skin {
 public:
  struct Entry {
    int slot = 0;
    /// The attachment's name.
    std::string name;
    /// Drawn with its pivot at the rig's origin. Empty for a blank, which hides what the default skin has.
    std::string picture;
  };

  explicit Skin(std::string name) : m_name(std::move(name)) {}

  const std::string& Name() const { return m_name; }
  const std::vector<Entry>& Entries() const { return m_entries; }
  const Entry* Find(int slot, std::string_view name) const;
  /// The first entry of that attachment name, in whichever slot.
  const Entry* Find(std::string_view name) const;

  /// Replaces the entry of the same slot and name, if there is one.
  void Set(Entry entry);
  void Remove(int slot, std::string_view name);
  /// Sets each of the other's entries. Nothing is removed.
  void Merge(const Skin& other);
  /// Changes whenever the entries do.
  int Revision() const { return m_revision; }

  /// Joints that lie elsewhere in this skin's drawing, by bone.
  std::map<int, Vec2> joints;

 private:
  std::string m_name;
  std::vector<Entry> m_entries;
  int m_revision = 0;
};

}  // namespace engine
