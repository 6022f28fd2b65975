/*
 * Covers the screen for a trip by narrowing the hole in a picture, and uncovers it by widening the
 * hole again. EnableOverlay and DisableOverlay set the present flag at once and then start Show or
 * Hide through Restart, so the flag tells what was asked for, not how far the animation is. The
 * object is kept across scene loads, which lets one scene raise the overlay and the next one lift
 * it.
 */
#include "core/scene_flow/loading_canvas.h"

#include "core/foundation/yielder.h"
#include "engine/rig/rig_graphic.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace core {
namespace {

constexpr float RESTING_WIDTH = 4000;
constexpr float OPEN_WIDTH = 5000;
constexpr float ENABLE_OVERLAY_TIME = 1.5f;
constexpr float DISABLE_OVERLAY_TIME = 1.5f;
constexpr float EGG_GROW_TIME = 1;
constexpr float EGG_SHRINK_TIME = 0.5f;
constexpr float CAPTION_GROW_TIME = 0.5f;
constexpr float CAPTION_SHRINK_TIME = 0.1f;

/// Home has no picture of its own: the way there shows the island being left.
Island PicturedIsland(Island target) {
  if (target != Island::Home) return target;
  // The hook may be unset, and calling an empty std::function throws, so it is tested first.
  const std::optional<Island> onScreen = LoadingCanvas::IslandOnScreen ? LoadingCanvas::IslandOnScreen() : std::nullopt;
  return onScreen && *onScreen != Island::Home ? *onScreen : Island::Jungle;
}

}  // namespace

void LoadingCanvas::Describe(Fields<LoadingCanvas>& fields) {
  fields.Required("maskRect", &LoadingCanvas::m_maskRect);
  fields.Required("backgroundImage", &LoadingCanvas::m_backgroundImage);
  fields.Optional("holeRim", &LoadingCanvas::m_holeRim);
  fields.Required("egg", &LoadingCanvas::m_egg);
  fields.Required("textGameobject", &LoadingCanvas::m_textGameobject);
  fields.Required("eggSkeleton", &LoadingCanvas::m_eggSkeleton);
  fields.Required("jungleOverlayBackground", &LoadingCanvas::m_jungleOverlayBackground);
  fields.Required("desertOverlayBackground", &LoadingCanvas::m_desertOverlayBackground);
  fields.Required("iceOverlayBackground", &LoadingCanvas::m_iceOverlayBackground);
  fields.Required("fairytaleOverlayBackground", &LoadingCanvas::m_fairytaleOverlayBackground);
}

void LoadingCanvas::Created() {
  Singleton::Created();
  m_maskRect->SetWidth(RESTING_WIDTH);
  m_egg->SetLocalScale(0);
  m_textGameobject->SetLocalScale(0);
  // Must be found before SetPresent, which writes to it.
  m_raycaster = GetComponent<Canvas>();
  SetPresent(false);
  Owner().KeepAcrossLoads();
}

void LoadingCanvas::EnableOverlay(Island targetIsland, Callback onOverlaySet) {
  const Ref<LoadingCanvas> overlay = Instance();
  if (!overlay || overlay->m_isOverlayPresent) return;
  overlay->SetPresent(true);
  overlay->ShowCard(true);
  overlay->ChooseBackground(targetIsland);
  overlay->OnOverlayEnabled.Add(std::move(onOverlaySet));
  overlay->Restart(overlay->Show());
}

void LoadingCanvas::DisableOverlay() {
  if (!IsOverlayPresent()) return;
  Instance()->SetPresent(false);
  Instance()->Restart(Instance()->Hide());
}

void LoadingCanvas::SetPresent(bool isPresent) {
  m_isOverlayPresent = isPresent;
  // Touches are caught from the request on, before the hole has closed, and let through again
  // while it is still opening.
  m_raycaster->catchesPointer = isPresent;
  m_eggSkeleton->Owner().SetActive(isPresent);
}

void LoadingCanvas::ShowCard(bool isShown) {
  m_backgroundImage->Owner().SetActive(isShown);
  if (m_holeRim) m_holeRim->SetActive(isShown);
}

void LoadingCanvas::ChooseBackground(Island island) {
  // The order must match the values of Island, which serve as the index.
  const Picture* const pictures[] = {&m_jungleOverlayBackground, &m_desertOverlayBackground, &m_iceOverlayBackground,
                                     &m_fairytaleOverlayBackground};
  const auto index = static_cast<std::size_t>(PicturedIsland(island));
  // An island without a picture here leaves the previous one in place.
  if (index < std::size(pictures)) m_backgroundImage->picture = *pictures[index];
}

void LoadingCanvas::Restart(Routine routine) {
  // The tweens run apart from the routine, so stopping it alone would leave old ones pulling at
  // the same width and scales. Stopping an unfinished Hide also keeps its last step from hiding
  // the card that a new Show needs.
  Tween::Cancel(m_textGameobject);
  Tween::Cancel(m_egg);
  Tween::Cancel(m_maskRect);
  m_cachedRoutine.Stop();
  m_cachedRoutine = StartRoutine(routine);
}

Routine LoadingCanvas::Show() {
  Tween::Width(m_maskRect, 0, ENABLE_OVERLAY_TIME).Ease(Ease::OutCubic);
  co_await Yielder::Wait(ENABLE_OVERLAY_TIME / 2);
  // Begins at 0.75 s and takes 1 s, so the egg is still settling for 0.25 s after the listeners
  // are called at 1.5 s.
  Tween::Scale(m_egg, 1, EGG_GROW_TIME).Ease(Ease::OutBack);
  Tween::Scale(m_textGameobject, 1, CAPTION_GROW_TIME).Ease(Ease::OutBack);
  co_await Yielder::Wait(ENABLE_OVERLAY_TIME / 2);
  // Emptied before the call, so that a listener added by a callback waits for the next trip.
  std::exchange(OnOverlayEnabled, {}).Raise();
}

Routine LoadingCanvas::Hide() {
  Tween::Scale(m_textGameobject, 0, CAPTION_SHRINK_TIME).Ease(Ease::OutQuad);
  Tween::Scale(m_egg, 0, EGG_SHRINK_TIME).Ease(Ease::OutQuad);
  Tween::Width(m_maskRect, OPEN_WIDTH, DISABLE_OVERLAY_TIME).Ease(Ease::OutQuad);
  co_await Yielder::Wait(DISABLE_OVERLAY_TIME);
  // Only after the hole has opened fully, or the picture would vanish in the middle of the
  // animation.
  ShowCard(false);
}

}  // namespace core
