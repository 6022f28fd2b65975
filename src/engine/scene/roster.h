#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The enabled components of one engine class, in the order of enabling, for the module that works through them. The
/// class joins in its Enabled and leaves in its Disabled.
template <class T>
class Roster {
 public:
  static void Join(T& member) { List().push_back(&member); }
  static void Leave(T& member) { std::erase(List(), &member); }
  /// The live list, for a loop that calls no game code.
  static const std::vector<T*>& Members() { return List(); }

  /// Visits those that were members when it was called and still are; a visit may enable or destroy any of them.
  template <class Visitor>
  static void ForEach(const Visitor& visit) {
    const std::vector<Ref<T>> members(List().begin(), List().end());
    for (const Ref<T>& member : members) {
      if (member && member->IsActiveAndEnabled() && !member->IsBeingDestroyed()) visit(*member);
    }
  }

 private:
  static std::vector<T*>& List() {
    // Never destroyed, as members may leave while the program ends.
    static auto* list = new std::vector<T*>;
    return *list;
  }
};

}  // namespace engine
