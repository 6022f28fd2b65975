#include "playtest/journeys/tutorial.h"

#include "core/scene_flow/loading_canvas.h"
#include "engine/scene/scenes.h"
#include "home/daily_bonus/daily_bonus_panel.h"
#include "playtest/journeys/gifts.h"
#include "playtest/journeys/journeys.h"
#include "playtest/journeys/walking.h"
#include "presentation/hints/ui_hint.h"
#include "tutorial/tutorial_bottle.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_enemy.h"

namespace playtest {
namespace {

using presentation::UIHint;
using presentation::UIHintState;
using tutorial::TutorialCharacter;

/// Game time for the whole run, a child's slowest.
constexpr float RUN_PATIENCE = 900;
/// How long a finger looks for a moment before it moves, and holds a tool where the hand swiped to.
constexpr float GLANCE = 0.3f;
constexpr float SWIPE_DURATION = 0.6f;
constexpr float LONGEST_HOLD = 20;
/// A tap on the raccoon throws only from nearer than this; a child first walks up to it.
constexpr float THROWING_REACH = 16;
constexpr float THROWING_STAND = 11;

bool IsPointing(const UIHint& hint) {
  return (hint.State() == UIHintState::TAP && hint.Target()) ||
         (hint.State() == UIHintState::SWIPE && hint.SwipeStart() && hint.SwipeEnd());
}

Ref<UIHint> ShownHint() {
  for (const Ref<UIHint>& hint : UIHint::Instances()) {
    if (hint && hint->Owner().IsActive() && IsPointing(*hint)) return hint;
  }
  return nullptr;
}

Ref<TutorialCharacter> Creature() { return Scenes::FindComponent<TutorialCharacter>(); }

Vec2 OnScreen(Vec3 point, std::string_view what) {
  const Vec2 pixel = PixelOf(point);
  if (!IsOnScreen(pixel)) throw PlayFailure(fmt::format("the hand points at {} off the screen", what));
  return pixel;
}

void WaitWhileWalking(Player& player) {
  player.Wait(GLANCE);
  player.WaitUntil("the creature to stop", [] {
    const Ref<TutorialCharacter> creature = Creature();
    return !creature || creature->CurrentState() != TutorialCharacter::State::WALK;
  });
}

/// Out of throwing reach, the child first walks up to the raccoon.
void ComeWithinReach(Player& player, const tutorial::TutorialEnemy& raccoon) {
  const Ref<TutorialCharacter> creature = Creature();
  if (!creature || glm::distance(creature->Position(), raccoon.Position()) < THROWING_REACH) return;
  const Vec3 stand = raccoon.Position() + Normalized(creature->Position() - raccoon.Position()) * THROWING_STAND;
  player.Tap(OnScreen({stand.x, 0, stand.z}, "the ground before the raccoon"));
  WaitWhileWalking(player);
}

void FollowTap(Player& player, const UIHint& hint) {
  const Ref<Object> target = hint.Target();
  if (const auto raccoon = target->GetComponentInParents<tutorial::TutorialEnemy>()) {
    ComeWithinReach(player, *raccoon);
    if (!raccoon->Owner().IsActive()) return;
  }
  player.Tap(OnScreen(target->Position(), target->Path()));
  WaitWhileWalking(player);
}

/// A bottle is let go where the hand ends; a tool is held there until the next hand shows that its work is done.
void FollowSwipe(Player& player, const UIHint& hint) {
  const Ref<Object> from = hint.SwipeStart();
  const Ref<Object> to = hint.SwipeEnd();
  const Vec2 start = OnScreen(from->Position(), from->Path());
  const Vec2 end = OnScreen(to->Position(), to->Path());
  const bool isBottle = static_cast<bool>(from->GetComponentInParents<tutorial::TutorialBottle>());
  player.Press(start);
  player.MoveTo(end, SWIPE_DURATION);
  if (!isBottle) {
    float held = 0;
    for (; held < LONGEST_HOLD && !ShownHint(); held += GLANCE) player.Wait(GLANCE);
  }
  player.Release();
  player.Wait(GLANCE);
}

}  // namespace

void PlayTheTutorial(Player& player, const HintWatcher& watcher) {
  if (Scenes::Active().Name() != "Tutorial") {
    StartPlaying(player);
    if (Scenes::Active().Name() != "Tutorial") throw PlayFailure("Play did not open the first run");
  }
  const float deadline = Time::Now() + RUN_PATIENCE;
  while (Scenes::Active().Name() == "Tutorial") {
    if (Time::Now() > deadline) throw PlayFailure("the first run stalled");
    if (home::DailyBonusPanel::IsShowing()) ClaimDailyBonus(player);
    // The back key's question, which a child answers with "no".
    if (Object::Find("QuitQuestion") && IsShown("NoButton")) player.Tap("NoButton");
    const Ref<UIHint> hint = ShownHint();
    if (!hint || core::LoadingCanvas::IsOverlayPresent()) {
      player.Wait(GLANCE);
      continue;
    }
    if (watcher && !watcher(*hint)) return;
    player.Wait(GLANCE);
    if (!hint || !IsPointing(*hint)) continue;
    hint->State() == UIHintState::SWIPE ? FollowSwipe(player, *hint) : FollowTap(player, *hint);
  }
  player.WaitForScene("Home");
  WaitUntilFree(player);
}

}  // namespace playtest
