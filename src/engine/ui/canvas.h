#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace engine {

enum class CanvasMode {
  /// Covers the screen, over all that cameras draw. World positions in it are pixels.
  Overlay,
  /// Covers the screen from a plane in front of a camera, and is sorted among that camera's renderers. World positions
  /// in it are real ones.
  Camera,
  /// Stands in the world, where its object and its UiRect put it.
  World,
};

/// The top of a piece of UI, which draws the graphics beneath it and lets presses find them: `Canvas: {sortingOrder:
/// 5}`. One that covers the screen is 1536 units high unless a CanvasScaling says otherwise; it places and scales its
/// own object, whatever that object's parent does.
///
/// A canvas inside another takes its mode, camera and scale from the outermost. It is drawn apart from what surrounds
/// it, by its own sorting layer ("UI" by default) and order, and after the outer one where those are equal.
class Canvas final : public Renderer {
 public:
  using Companion = UiRect;
  /// After the cameras.
  static constexpr int ORDER = ENGINE_ORDER + 1;
  static constexpr float DEFAULT_HEIGHT = 1536;
  static void Describe(Fields<Canvas>& fields);

  Canvas();

  /// Fits every canvas to the screen and brings layout groups up to date, as happens late in each frame anyway.
  static void UpdateLayout();
  /// Those enabled on active objects, from back to front.
  static std::vector<Ref<Canvas>> InUse();
  /// At the end of UpdateLayout.
  static inline Event<> OnLayoutUpdated;

  CanvasMode mode = CanvasMode::Overlay;
  /// One that was never given a camera uses the main one. While its camera is gone or off it is drawn as an overlay.
  Ref<Camera> camera;
  float planeDistance = 100;
  /// Whether presses can land on anything in it.
  bool catchesPointer = true;
  /// Rounds the graphics of an overlay to whole pixels.
  bool pixelPerfect = false;

  UiRect& GetRect() const;
  /// The outermost canvas round it, or itself.
  Canvas& Root() const;
  /// The camera that it is seen through now; none for an overlay.
  Ref<Camera> ViewCamera() const;
  /// Pixels to one of its units; 1 in the world.
  float ScaleFactor() const;
  /// The size of what it is drawn on.
  Vec2 PixelSize() const;

  Vec2 WorldToScreen(Vec3 point) const;
  Ray ScreenToRay(Vec2 pixel) const;
  /// Catches up with the screen and the camera at once.
  void Fit();

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  void Loaded() override { Fit(); }
  void Created() override { Fit(); }
  void Enabled() override;
  void Disabled() override;
  void ParentChanged() override { Fit(); }

  void CoverScreen();

  /// While it is enabled, it alone gets input: see Input::BeginModal.
  bool m_modal = false;
  bool m_isCoveringScreen = false;
  mutable Ref<UiRect> m_rect;
};

}  // namespace engine
