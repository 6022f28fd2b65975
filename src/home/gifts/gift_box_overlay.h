#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/saves/character/character_dress_up_data.h"
#include "core/saves/home/home_gift_box_data.h"
#include "home/common.h"

namespace engine {
class ParticleEmitter;
}

namespace presentation {
class TransparentOverlay;
}

namespace world {
class GiftBoxAnimations;
}

namespace home {

class GiftAwardUI;

/// The screen on which a gift is unwrapped: the box flies in, a tap opens it, and a tap on each award pays it. Awards
/// beyond the third are never shown.
class GiftBoxOverlay final : public Component {
 public:
  using CloseEvent = Event<std::shared_ptr<core::HomeGiftBoxData>>;

  /// Where an award comes to rest, and the handles of the curve that takes it there.
  struct TargetPosition {
    static void Describe(Fields<TargetPosition>& fields);

    Ref<Object> endPoint;
    Ref<Object> ctrlPoint1;
    Ref<Object> ctrlPoint2;
  };

  static void Describe(Fields<GiftBoxOverlay>& fields);

  CloseEvent OnClose;

  /// The callback replaces every handler of OnClose.
  void OpenBox(std::shared_ptr<core::HomeGiftBoxData> data, CloseEvent::Function onCloseCallback);
  void OpenOneTimeBox(const std::string& skin, Vec3 position);
  bool IsOpen() const;
  /// An award of a wardrobe item, flown to the place: taking it frees the item from its box. No gift offers one.
  void ShowClothes(const TargetPosition& place, const core::CharacterDressUpData::SlotData& item);
  void AwardClothes(const core::CharacterDressUpData::SlotData& item);

 private:
  void Loaded() override;
  void Created() override;

  /// An empty `eggSkin` is no egg.
  void Open(const std::string& skin, Vec3 position, int diamonds, std::string eggSkin);
  Routine Unwrap(Vec3 position, int diamonds, std::string eggSkin);
  Routine ShowAwards(int diamonds, std::string eggSkin);
  void ShowDiamond(const TargetPosition& place);
  void ShowEgg(const TargetPosition& place, const std::string& skin);
  void AwardDiamond(GiftAwardUI& award);
  void AwardEgg(const std::string& skin);
  void CountTaken();
  void Close();
  Routine Vanish();

  Object& Box() const;
  Object& Pivot() const { return *Box().Parent(); }
  /// The point of the overlay's plane that covers this point of the world.
  Vec3 GetWorldPosOnScreen(Vec3 point) const;
  /// The point of the screen's bottom edge below the box.
  Vec3 BottomScreenPos() const;

  Ref<presentation::TransparentOverlay> m_transparentOverlay;
  Ref<world::GiftBoxAnimations> m_giftBoxAnimations;
  std::vector<TargetPosition> m_itemPivots;
  Template<GiftAwardUI> m_awardPrefab;
  Template<ParticleEmitter> m_giftDisappearParticles;

  Vec3 m_pivotPosition{0};
  Vec3 m_boxPosition{0};
  /// None for a one-time gift.
  std::shared_ptr<core::HomeGiftBoxData> m_currentData;
  int m_giftsTaken = 0;
  int m_totalGifts = 0;
  bool m_wasVeilClicked = false;
};

}  // namespace home
