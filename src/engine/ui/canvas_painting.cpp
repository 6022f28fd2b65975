/*
 * Draws a canvas by walking down its objects, each one's own graphics before its children, so that
 * later and deeper ones lie on top. Alpha is handed down the walk, starting from the groups on and
 * above the canvas, and the list's transform is set anew for each mask and graphic. Canvases
 * inside are passed over, since each is painted by a call of its own.
 */
#include "engine/ui/canvas_painting.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

/// Walks the objects of one canvas in drawing order.
class Painter {
 public:
  Painter(DrawList& list, bool isSnapping) : m_list(list), m_isSnapping(isSnapping) {}

  /// `alpha` includes the object's own group.
  void Paint(const Object& object, float alpha) {
    const Vec3 scale = object.LocalScale();
    // Ends the whole branch: alpha is only ever multiplied by 0 to 1 further down, so nothing
    // beneath could show again.
    if (alpha <= 0 || scale.x == 0 || scale.y == 0) return;

    const Ref<Mask> mask = object.GetComponent<Mask>();
    const bool isMasking = mask && mask->IsEnabled();
    if (isMasking) {
      MoveTo(*mask);
      mask->Begin(m_list);
    }
    PaintGraphics(object, alpha);
    for (const Object* child : object.Children()) {
      if (!child->IsActive() || child->GetComponent<Canvas>()) continue;
      const Ref<CanvasGroup> group = child->GetComponent<CanvasGroup>();
      Paint(*child, group && group->IsEnabled() ? alpha * Clamp01(group->alpha) : alpha);
    }
    // Comes after the children so that the mask holds for them too. The list's transform may by
    // now be that of a graphic further down.
    if (isMasking) mask->End(m_list);
  }

 private:
  void PaintGraphics(const Object& object, float alpha) {
    for (const Component* component : object.Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component);
      if (!graphic || !graphic->IsEnabled()) continue;
      const Color tint = graphic->color * graphic->shade * WHITE.WithAlpha(alpha);
      if (tint.a <= 0) continue;
      MoveTo(*graphic);
      graphic->Draw(m_list, tint);
    }
  }

  void MoveTo(const UiElement& element) {
    Mat4 matrix = element.Owner().WorldMatrix();
    if (m_isSnapping) {
      // Shifts the element so that its first corner falls on a whole pixel: a corner at 10.3 moves
      // by -0.3. The size is not rounded.
      const Vec2 corner = element.GetRect().WorldCorners().front();
      matrix[3] += Vec4(glm::round(corner) - corner, 0, 0);
    }
    m_list.SetTransform(matrix);
  }

  DrawList& m_list;
  bool m_isSnapping;
};

}  // namespace

void PaintCanvas(const Canvas& canvas, DrawList& list) {
  // Snapping needs world positions that are pixels, which holds only where no camera draws.
  Painter painter(list, canvas.Root().pixelPerfect && !list.CurrentCamera());
  painter.Paint(canvas.Owner(), CanvasGroup::EffectOn(canvas.Owner()).alpha);
}

void PaintOverlays(DrawList& list) {
  for (const Ref<Canvas>& canvas : Canvas::InUse()) {
    if (canvas->Root().mode != CanvasMode::World && !canvas->ViewCamera()) PaintCanvas(*canvas, list);
  }
  // Whatever is added to the list next would otherwise be placed by the last graphic's transform.
  list.SetTransform(Mat4(1));
}

}  // namespace engine
