/*
 * Plays the opening of a gift box, from its place in the world to the last award taken. OpenBox
 * and OpenOneTimeBox both lead to Open, which locks the character's movement and starts Unwrap;
 * that waits for a tap, opens the box and sends out the awards. Each tapped award is paid by its
 * handler and counted, and the last one calls Close. Vanish then gives movement and buttons back.
 * The saved data, the two counters and the tap flag are shared by all these steps.
 */
#include "home/gifts/gift_box_overlay.h"

#include "core/saves/game_data.h"
#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "home/gifts/gift_award_ui.h"
#include "home/houses/home.h"
#include "home/houses/home_caretaker.h"
#include "minigames/wardrobe/dress_up_controller.h"
#include "presentation/hud/transparent_overlay.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "presentation/hud/ui_diamond_bar.h"
#include "world/character/character.h"
#include "world/gifts/gift_box_animations.h"

namespace home {

using core::ActionSounds;
using core::HomeGiftBoxData;
using core::IslandGiftData;
using core::SoundInterface;
using world::Character;
using world::GiftBoxAnimation;
using world::GiftBoxAnimations;

namespace {

constexpr int MAX_AWARDS = core::HomeGiftBoxData::MAX_AWARDS;
constexpr int ONE_TIME_DIAMONDS = 3;
constexpr float RESTING_SCALE = 0.6f;
constexpr float OPENED_SCALE = 0.85f;
constexpr float APPEAR_ANIM_DURATION = 0.5f;
constexpr float SLIDE_TIME = 1;
constexpr float OPENING_TIME = 1.25f;
constexpr float AWARD_INTERVAL = 0.05f;
// Shorter than the 0.5 seconds of the shrinking, so the box disappears in its particles at three
// quarters of that time.
constexpr float VANISH_DELAY = 0.375f;

void FlyOut(GiftAwardUI& award, const GiftBoxOverlay::TargetPosition& place) {
  // AnimateMoving expects the control point next to the target first, so ctrlPoint1 is the one
  // near endPoint.
  award.AnimateMoving(place.endPoint->Position(), place.ctrlPoint1->Position(), place.ctrlPoint2->Position());
}

}  // namespace

void GiftBoxOverlay::TargetPosition::Describe(Fields<TargetPosition>& fields) {
  fields.Required("endPoint", &TargetPosition::endPoint);
  fields.Required("ctrlPoint1", &TargetPosition::ctrlPoint1);
  fields.Required("ctrlPoint2", &TargetPosition::ctrlPoint2);
}

void GiftBoxOverlay::Describe(Fields<GiftBoxOverlay>& fields) {
  fields.Required("transparentOverlay", &GiftBoxOverlay::m_transparentOverlay);
  fields.Required("giftBoxAnimations", &GiftBoxOverlay::m_giftBoxAnimations);
  fields.Required("itemPivots", &GiftBoxOverlay::m_itemPivots);
  fields.Required("awardPrefab", &GiftBoxOverlay::m_awardPrefab);
  fields.Optional("giftDisappearParticles", &GiftBoxOverlay::m_giftDisappearParticles);
}

void GiftBoxOverlay::Loaded() {
  // With fewer a full box could never close, and with more an award would be left behind.
  if (m_itemPivots.size() != MAX_AWARDS) throw std::invalid_argument("itemPivots needs exactly three entries");
}

void GiftBoxOverlay::Created() {
  // Unwrap moves both the pivot and the box, so their resting places are noted before the first
  // opening.
  m_pivotPosition = Pivot().LocalPosition();
  m_boxPosition = Box().LocalPosition();
  Box().SetActive(false);
  m_transparentOverlay->OnClick.Add(this, [this] { m_wasVeilClicked = true; });
}

void GiftBoxOverlay::OpenBox(std::shared_ptr<HomeGiftBoxData> data, CloseEvent::Function onCloseCallback) {
  m_currentData = std::move(data);
  // Callbacks left from before must not be told about this box.
  OnClose.Clear();
  OnClose.Add(std::move(onCloseCallback));

  IslandGiftData& gift = *m_currentData->boxData;
  // Each piece of clothing is paid as a diamond.
  const int diamonds = gift.DiamondsCount() + static_cast<int>(gift.dressUpItems.size());
  // The egg counts only if its creature has an owned house, because ShowEgg uses that house
  // without a check. Otherwise the skin is passed as empty and the box holds diamonds alone.
  const bool hasEgg = gift.GiveEgg() && HomeCaretaker::Instance()->GetOwnedHouse(gift.eggSkinName);
  Open(gift.GiftSkinName(), m_currentData->position, diamonds, hasEgg ? gift.eggSkinName : "");
}

void GiftBoxOverlay::OpenOneTimeBox(const std::string& skin, Vec3 position) {
  // There is no saved data behind this box: Close has emptied m_currentData after any earlier one,
  // so the award handlers skip the box and pay only the player.
  Open(skin, position, ONE_TIME_DIAMONDS, "");
}

bool GiftBoxOverlay::IsOpen() const { return Box().IsActiveSelf(); }

void GiftBoxOverlay::Open(const std::string& skin, Vec3 position, int diamonds, std::string eggSkin) {
  // Two diamonds and an egg make 3. CountTaken compares against this, so it is set before an award
  // can be tapped.
  m_totalGifts = diamonds + (eggSkin.empty() ? 0 : 1);
  m_giftBoxAnimations->SetUISkin(skin);
  Character::Instance()->LockMovementStrict<GiftBoxOverlay>();
  // Scaled to nothing before it is switched on, so the box does not show at full size before
  // Unwrap has placed it.
  Box().SetLocalScale(0);
  Box().SetActive(true);
  StartRoutine(Unwrap(position, diamonds, std::move(eggSkin)));
}

Routine GiftBoxOverlay::Unwrap(Vec3 position, int diamonds, std::string eggSkin) {
  co_await NextFrame();
  m_giftBoxAnimations->PlayAnimationLoop(GiftBoxAnimation::ReadyToOpen);
  // The last opening left the pivot at the bottom of the screen.
  Pivot().SetLocalPosition(m_pivotPosition);
  m_transparentOverlay->EnableBlackOverlay();
  // The box starts where the gift is seen in the scene, and the tweens bring it from there to its
  // own place.
  Box().SetPosition(GetWorldPosOnScreen(position));
  Tween::MoveLocal(Box(), m_boxPosition, APPEAR_ANIM_DURATION).Ease(Ease::OutSine);
  Tween::Scale(Box(), RESTING_SCALE, APPEAR_ANIM_DURATION).Ease(Ease::OutSine);
  SoundInterface::PlaySoundInterrupt(ActionSounds::GiftReadyToOpen, nullptr, 1, true);
  co_await Seconds(APPEAR_ANIM_DURATION);

  // Cleared after the entrance, so a tap during the animation does not open the box.
  m_wasVeilClicked = false;
  co_await Until([this] { return m_wasVeilClicked; });

  SoundInterface::PlaySoundInterrupt(ActionSounds::GiftOpening);
  m_giftBoxAnimations->PlayAnimationOneShot(GiftBoxAnimation::Open,
                                            Bind(&*m_giftBoxAnimations, &GiftBoxAnimations::PlayIdleOpen));
  Tween::MoveLocal(Pivot(), Pivot().Parent()->ToLocal(BottomScreenPos()), SLIDE_TIME).Ease(Ease::OutCubic);
  Tween::Scale(Box(), OPENED_SCALE, SLIDE_TIME).Ease(Ease::OutCubic);
  // A quarter of a second longer than the slide, so the pivot rests before awards are created
  // under it.
  co_await Seconds(OPENING_TIME);

  // A crash just after its last diamond was saved leaves an empty box, with nothing to take that would close this.
  if (m_totalGifts == 0) co_return Close();
  co_await ShowAwards(diamonds, std::move(eggSkin));
}

Routine GiftBoxOverlay::ShowAwards(int diamonds, std::string eggSkin) {
  // Diamonds take the places in order and the egg the next one: with two diamonds it gets the
  // third. With five diamonds three are shown, the fourth finds no place and ends the routine.
  auto place = m_itemPivots.begin();
  for (int shown = 0; shown < diamonds; ++shown) {
    if (place == m_itemPivots.end()) co_return Log::Warning("Not enough slots to show rewards");
    ShowDiamond(*place++);
    co_await Seconds(AWARD_INTERVAL);
  }
  if (!eggSkin.empty() && place != m_itemPivots.end()) ShowEgg(*place, eggSkin);
}

void GiftBoxOverlay::ShowDiamond(const TargetPosition& place) {
  const Ref<GiftAwardUI> award = m_awardPrefab.Instantiate(Pivot());
  award->InitializeSprite(award->diamondImage);
  // No collecting point is set yet; AwardDiamond does that at the tap.
  award->OnCollect.Add(this, &GiftBoxOverlay::AwardDiamond);
  FlyOut(*award, place);
}

void GiftBoxOverlay::ShowEgg(const TargetPosition& place, const std::string& skin) {
  const Ref<GiftAwardUI> award = m_awardPrefab.Instantiate(Pivot());
  award->InitializeRig(skin);
  award->Initialize(GetWorldPosOnScreen(HomeCaretaker::Instance()->GetOwnedHouse(skin)->Owner().Position()));
  // The skin is captured by value, because the string it refers to belongs to the ShowAwards
  // routine, which ends long before the tap.
  award->OnCollect.Add(this, [this, skin](GiftAwardUI&) { AwardEgg(skin); });
  FlyOut(*award, place);
}

void GiftBoxOverlay::AwardDiamond(GiftAwardUI& award) {
  // Asked for at the tap, so it fits the camera as it stands then. Collect raises its event before
  // it starts the move, so this is in time.
  award.Initialize(GetWorldPosOnScreen(presentation::UIDiamondBar::Instance()->WorldPosition()));
  core::Wallet::Instance()->AddDiamonds(1);
  if (m_currentData) m_currentData->boxData->ReduceDiamondAwardCount(1);
  // Saved after both changes, so that one write holds the paid diamond and the box that has one
  // less.
  core::GameData::SaveHomeIsland();
  // Comes last, because it may close the box and hand m_currentData away.
  CountTaken();
}

void GiftBoxOverlay::AwardEgg(const std::string& skin) {
  // The box gives up its egg in the write that houses the creature, as it gives up each diamond in the write that pays
  // it: an end before the box is removed must not leave it holding a creature that is home already.
  if (m_currentData) m_currentData->boxData->eggSkinName.clear();
  HomeCaretaker::Instance()->SpawnResident(skin);
  CountTaken();
}

void GiftBoxOverlay::ShowClothes(const TargetPosition& place, const core::CharacterDressUpData::SlotData& item) {
  const Ref<GiftAwardUI> award = m_awardPrefab.Instantiate(Pivot());
  award->InitializeSprite(minigames::DressUpController::GetThumbnail(item.slotIndex, item.itemIndexInSlot));
  award->Initialize(presentation::UIButtonsController::DressUpButtonPos());
  award->OnCollect.Add(this, [this, item](GiftAwardUI&) { AwardClothes(item); });
  FlyOut(*award, place);
}

void GiftBoxOverlay::AwardClothes(const core::CharacterDressUpData::SlotData& item) {
  minigames::DressUpController::UnlockBoxedItem(item.slotIndex, item.itemIndexInSlot);
  CountTaken();
}

void GiftBoxOverlay::CountTaken() {
  // Capped at the number of places, since no more awards than that are sent out: a box with five
  // diamonds closes after the third tap.
  if (++m_giftsTaken >= std::min(m_totalGifts, MAX_AWARDS)) Close();
}

void GiftBoxOverlay::Close() {
  // Both the event and the data are emptied before the callbacks run. They receive the data, or
  // null for a one-time box, while IsOpen is still true: the box is switched off only at the end
  // of Vanish.
  std::exchange(OnClose, {}).Raise(std::exchange(m_currentData, nullptr));
  m_giftsTaken = m_totalGifts = 0;
  StartRoutine(Vanish());
}

Routine GiftBoxOverlay::Vanish() {
  const Tween shrinking = Tween::Scale(Box(), 0, APPEAR_ANIM_DURATION).Ease(Ease::InBack);
  co_await Seconds(VANISH_DELAY);
  shrinking.Cancel();
  // The particles belong to the overlay and not to the box, which is switched off below. Their
  // position is worked out from the box, at the bottom of its column.
  ParticleEmitter::PlayOnce(m_giftDisappearParticles, {.parent = Owner(), .position = BottomScreenPos()});
  m_transparentOverlay->DisableBlackOverlay();
  // Has to name the same type as the lock taken in Open.
  Character::Instance()->UnlockMovementStrict<GiftBoxOverlay>();
  presentation::UIButtonsController::EnableButtons();
  Box().SetActive(false);
}

Object& GiftBoxOverlay::Box() const { return m_giftBoxAnimations->Owner(); }

Vec3 GiftBoxOverlay::GetWorldPosOnScreen(Vec3 point) const {
  const Camera& camera = *Camera::Main();
  // Keeps the pixel of the point but takes the depth of the box. A house at pixel (400, 300) and
  // depth 25, with the box at depth 10, gives the world point behind (400, 300) at depth 10, where
  // an award appears to lie over the house.
  return camera.ScreenToWorld({Vec2(camera.WorldToScreen(point)), camera.WorldToScreen(Box().Position()).z});
}

Vec3 GiftBoxOverlay::BottomScreenPos() const {
  const Camera& camera = *Camera::Main();
  const Vec3 box = camera.WorldToScreen(Box().Position());
  // The bottom edge is y = 0, and the box supplies the column and the depth: a box at (640, 360,
  // 10) gives (640, 0, 10).
  return camera.ScreenToWorld({box.x, 0, box.z});
}

}  // namespace home
