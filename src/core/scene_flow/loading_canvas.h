#pragma once

#include <functional>
#include <optional>

#include "core/foundation/singleton.h"
#include "core/saves/island/island.h"
#include "engine/render/picture.h"

namespace engine {
class Canvas;
class Image;
class RigGraphic;
class UiRect;
}  // namespace engine

namespace core {

/// The overlay that hides a trip: an island's picture closes over the screen, and the next scene lifts it when ready.
class LoadingCanvas final : public Singleton<LoadingCanvas> {
 public:
  static void Describe(Fields<LoadingCanvas>& fields);

  /// Calls back once the screen is covered; never, if there is no overlay or it is present already.
  static void EnableOverlay(Island targetIsland, Callback onOverlaySet);
  static void DisableOverlay();
  /// From the request to cover the screen until the request to lift it.
  static bool IsOverlayPresent() { return Instance() && Instance()->m_isOverlayPresent; }

  /// The island of the scene being left, filled in by the world; none, or Home, pictures the Jungle on the way home.
  static inline std::function<std::optional<Island>()> IslandOnScreen;

  /// Raised once the screen is covered, and then cleared.
  Event<> OnOverlayEnabled;

  void Created() override;

 private:
  void SetPresent(bool isPresent);
  void ChooseBackground(Island island);
  void ShowCard(bool isShown);
  void Restart(Routine routine);
  Routine Show();
  Routine Hide();

  /// The hole in the picture; only its width changes.
  Ref<UiRect> m_maskRect;
  Ref<Image> m_backgroundImage;
  /// Softens the hole's edge; shown with the picture.
  Ref<Object> m_holeRim;
  Ref<Object> m_egg;
  Ref<Object> m_textGameobject;
  Ref<RigGraphic> m_eggSkeleton;
  Picture m_jungleOverlayBackground;
  Picture m_desertOverlayBackground;
  Picture m_iceOverlayBackground;
  Picture m_fairytaleOverlayBackground;

  Ref<Canvas> m_raycaster;
  bool m_isOverlayPresent = false;
  Routine m_cachedRoutine;
};

}  // namespace core
