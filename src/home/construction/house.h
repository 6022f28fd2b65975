#pragma once

#include <memory>

#include "core/input/movement_hold.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/template.h"
#include "home/common.h"

namespace core {
struct HouseData;
}
namespace world {
class Key;
}

namespace home {

/// A simpler house than a plot's: it has no resident, costs the table's full price, is built by one tap and drops keys.
/// It shares the plots' records, so it must not take a number that a plot has.
class House final : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  static void Describe(Fields<House>& fields);

  void Initialize();
  void SpawnKeyRewards() const;

  void Pressed(const Pointer&) override;
  void Released(const Pointer&) override;
  void Clicked(const Pointer&) override;

 private:
  void ShowTier() const;

  int m_houseNumber = 0;
  Template<world::Key> m_keyPrefab;
  std::shared_ptr<core::HouseData> m_houseData;
  int m_price = 0;
  /// While a finger is on it.
  core::MovementHold m_hold;
};

/// Initialises every House beneath it.
/// Kept as part of the game's named set, though no scene places it.
class HouseKeeper final : public Component {
 private:
  void Created() override {
    for (const Ref<House>& house : GetComponentsInChildren<House>()) house->Initialize();
  }
};

}  // namespace home
