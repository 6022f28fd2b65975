#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/input/movement_hold.h"
#include "core/saves/home/home_type.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/template.h"
#include "home/common.h"
#include "home/hatching/tap_hint.h"

namespace core {
class ColliderEvents;
struct HouseData;
class ResidentData;
}  // namespace core
namespace engine {
class ParticleEmitter;
}
namespace presentation {
class PopupGetDiamonds;
class PriceTag;
}  // namespace presentation

namespace home {

class BabyWuffet;
class HatchBotDock;
class Hatchbot9000;
class HomeRendezvous;
class Upgrade;
struct HatchOrder;

/// One plot of the home island: a site that is bought for diamonds, and the yard in which its one resident hatches and
/// lives. It saves each step of both at once.
class Home : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  static void Describe(Fields<Home>& fields);

  int houseNumber = 0;
  HomeType homeType = HomeType::Any;

  /// After a purchase, and when the plot is loaded.
  Event<> OnHomeUpgraded;
  /// A robot has come to fetch the resident's egg from the basket.
  Event<Ref<Hatchbot9000>> OnHatchBotSpawned;

  /// What a plot asks for a house with that price in the table.
  static int CheckForDiscount(int price) { return price > 1 ? price / 2 : price; }

  int CurrentUpgradeTier() const { return m_currentUpgradeTier; }
  bool IsCompleted() const { return m_currentUpgradeTier > 0; }
  bool IsResidentPresent() const;
  bool IsSufficientToBuy() const;
  bool HouseIsAccessible() const;
  bool IsAvailableForUpgrade() const { return m_canClick && m_isPriceTagPresent; }
  Vec3 GetRandomPositionInsideYard() const;
  /// The middle of the yard's edge on the side of the road, the nearest that its resident comes to the view.
  Vec3 YardFront() const;

  void Initialize(Template<BabyWuffet> babyPrefab) { m_babyPrefab = std::move(babyPrefab); }
  void LoadData();
  /// Brings back the robot or the baby. A robot that is to fetch the egg sets off when `retrieveAction` is called.
  void ApplyLoadedResidentActions(Callback& retrieveAction);
  /// For an egg that was delivered; another plot's resident is ignored. `onSuccess` gets the dock.
  void BeginHatchingResident(const std::string& skinName, const std::function<void(Ref<Object>)>& onSuccess);

  /// Taps buy only while the creature stands in the plot's area, however often the interaction is switched back on.
  void AllowPointerEvents() { m_canClick = m_isCreatureInside; }
  void DisablePointerEvents() { m_canClick = false; }
  void AllowShowingHints() { m_allowShowingHint = true; }
  void DisableShowingHints();
  void ShowHint();

  void Pressed(const Pointer&) override { TryLockMovement(); }
  void Released(const Pointer&) override { TryUnlockMovement(); }
  void Clicked(const Pointer&) override { TryUpgradeHouse(); }

  void Created() override;
  void Started() override;
  void Disabled() override;

 protected:
  virtual void ConfirmUpgrade();
  /// The robot that fetches the egg from the basket.
  virtual Ref<Hatchbot9000> SpawnHatchBot9000(HatchBotDock& dock, const HatchOrder& order);

 private:
  void CharacterEntered();
  void CharacterLeft();
  void ShowPrice();
  void HidePriceTag();
  void SetGrayScaleValue();
  void UpdatePrice();
  void UpdateHouseUpgradeValues(bool isChange);
  void TryShowHint();
  void TryLockMovement();
  void TryUnlockMovement();
  void TryUpgradeHouse();
  void OfferDiamonds();
  void UpgradeSuccess(int tier);

  void LoadHouseData();
  void LoadResidentData();
  void SaveHouseData();
  void CheckBackpack(Callback& retrieveAction);
  HatchOrder OrderForRobot();
  void ResumeHatching();
  void RegisterNewResident();
  void SetWaitingStatusForResident();
  Ref<BabyWuffet> SummonBaby();
  void SummonNewBabyWuffet();

  Ref<presentation::PriceTag> m_priceTag;
  Ref<ParticleEmitter> m_upgradeParticles;
  Template<presentation::PopupGetDiamonds> m_getDiamondsPopup;
  bool m_useHintForGroundFloor = false;
  Ref<Object> m_hintTarget;
  /// The yard's corners, relative to the plot.
  Vec3 m_topLeftCoordinate{0};
  Vec3 m_bottomRightCoordinate{0};

  Template<BabyWuffet> m_babyPrefab;
  Ref<Upgrade> m_upgrade;
  Ref<core::ColliderEvents> m_triggerAreaCollider;
  Ref<HatchBotDock> m_hatchBotDock;
  Ref<HomeRendezvous> m_rendezvous;
  TapHint m_hint;
  std::shared_ptr<core::HouseData> m_houseData;
  std::shared_ptr<core::ResidentData> m_residentData;
  int m_currentUpgradeTier = 0;
  bool m_isPriceTagPresent = false;
  /// The creature is at the plot, and the plot takes taps.
  bool m_canClick = false;
  bool m_isCreatureInside = false;
  /// While a finger is on the plot or its tag.
  core::MovementHold m_hold;
  bool m_allowShowingHint = false;
};

}  // namespace home
