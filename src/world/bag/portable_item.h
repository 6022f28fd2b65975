#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/input/pointer_handlers.h"
#include "world/common.h"

namespace core {
class IslandGiftData;
struct PortableItemData_Bomb;
struct PortableItemData_Box;
struct PortableItemData_Egg;
}  // namespace core

namespace world {

enum class PortableItemTypes { Egg, GiftBox, Bomb };

/// The saved record of anything carried.
using PortableRecord =
    std::variant<std::shared_ptr<core::PortableItemData_Egg>, std::shared_ptr<core::PortableItemData_Box>,
                 std::shared_ptr<core::PortableItemData_Bomb>>;

/// Gets the basket's slot to sit in, and whether the item shows there.
using ItemParentCallback = std::function<void(Ref<Object> slot, bool isVisible)>;

/// Whatever can sit in the basket. A carried bomb is just this; eggs and gift boxes derive from it.
class PortableItem : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  static void Describe(Fields<PortableItem>& fields) { fields.Optional("itemType", &PortableItem::itemType); }

  PortableItemTypes itemType = PortableItemTypes::Egg;

  /// Settles it in the slot that it is a child of.
  virtual void InitializeInBag();
  /// Goes straight into the slot that the basket gave it, or away if it does not show there.
  void SettleOrVanish(Ref<Object> slot, bool isVisible);

  /// What the basket records of it. The basket refuses an egg without a skin here, and a box without a gift.
  virtual std::optional<std::string> CarriedSkin() const { return std::nullopt; }
  virtual std::shared_ptr<core::IslandGiftData> CarriedGift() const { return nullptr; }
  /// The reverse, for the copies that the basket makes when a scene starts.
  virtual void RestoreSkin(const std::string& /*skinName*/) {}
  virtual void RestoreGift(std::shared_ptr<core::IslandGiftData> /*gift*/) {}

  void Pressed(const Pointer&) override {}
  void Released(const Pointer&) override {}
  void Clicked(const Pointer&) override {}
};

}  // namespace world
