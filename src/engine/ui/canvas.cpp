/*
 * Keeps a list of the enabled canvases, fits the outermost ones to the screen and ranks them all
 * for drawing and picking. Mode, camera and scale come from the root, which is looked up through
 * the parents on each call, so a change there reaches nested canvases at once. UpdateLayout fits
 * before it arranges the layout groups, so that these meet the new sizes, and raises its event
 * last.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_painting.h"
#include "engine/ui/canvas_scaling.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

/// In the order they were enabled.
std::vector<Ref<Canvas>>& LiveCanvases() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

Ref<Canvas> Surrounding(const Canvas& canvas) {
  const Ref<Object> parent = canvas.Owner().Parent();
  return parent ? parent->GetComponentInParents<Canvas>(Search::All) : nullptr;
}

// Asks outwards level by level, so one disabled canvas hides those nested in it at any depth,
// though they stay in the live list.
bool IsHiddenByOuterCanvas(const Canvas& canvas) {
  const Ref<Canvas> outer = Surrounding(canvas);
  return outer && (!outer->IsEnabled() || IsHiddenByOuterCanvas(*outer));
}

// Ranks compare from left to right, and the lowest is drawn first. The distance is negated so that
// the farther canvas comes first: distances of 100 and 40 become -100 and -40, which puts the
// nearer one on top. Nesting comes last and lifts an inner canvas over its outer one when all else
// is equal.
auto DrawingRank(const Canvas& canvas) {
  int nesting = 0;
  for (Ref<Canvas> outer = Surrounding(canvas); outer; outer = Surrounding(*outer)) ++nesting;
  const Ref<Camera> camera = canvas.ViewCamera();
  const Canvas& root = canvas.Root();
  const float distance = !camera                          ? 0
                         : root.mode == CanvasMode::World ? camera->WorldToScreen(root.Owner().Position()).z
                                                          : root.planeDistance;
  return std::tuple(camera ? camera->depth : ENDLESS, canvas.sortingLayer, canvas.sortingOrder, -distance, nesting);
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Base<Renderer>();
  fields.Optional("mode", &Canvas::mode);
  fields.Optional("camera", &Canvas::camera);
  fields.Optional("planeDistance", &Canvas::planeDistance);
  fields.Optional("catchesPointer", &Canvas::catchesPointer);
  fields.Optional("pixelPerfect", &Canvas::pixelPerfect);
  fields.Optional("modal", &Canvas::m_modal);
}

Canvas::Canvas() {
  sortingLayer = SortingLayer::Named("UI");
  facing = Facing::Fixed;
}

void Canvas::UpdateLayout() {
  for (const Ref<Canvas>& canvas : LiveCanvases()) canvas->Fit();
  LayoutGroup::ArrangeDirty();
  OnLayoutUpdated.Raise();
}

std::vector<Ref<Canvas>> Canvas::InUse() {
  // A copy, so that dropping the hidden ones leaves the live list alone. The stable sort keeps
  // canvases of equal rank in the order they were enabled.
  std::vector<Ref<Canvas>> canvases = LiveCanvases();
  std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return IsHiddenByOuterCanvas(*canvas); });
  std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return DrawingRank(*canvas); });
  return canvases;
}

UiRect& Canvas::GetRect() const {
  if (!m_rect) m_rect = Owner().GetOrAddComponent<UiRect>();
  return *m_rect;
}

Canvas& Canvas::Root() const {
  const Ref<Canvas> outer = Surrounding(*this);
  // Looking itself up lets this const method return a canvas that can be changed.
  return outer ? outer->Root() : *GetComponent<Canvas>();
}

Ref<Camera> Canvas::ViewCamera() const {
  const Canvas& root = Root();
  if (root.mode == CanvasMode::Overlay) return nullptr;
  const bool isOwnInUse = root.camera && root.camera->IsEnabled() && root.camera->Owner().IsActive();
  const Ref<Camera> view = isOwnInUse ? root.camera : Camera::Main();
  if (root.mode == CanvasMode::World) return view;
  // A destroyed camera leaves its id in the reference, which tells it from one that was never set.
  // Only a canvas that never had a camera falls back to the main one here; a World canvas has
  // already done so in either case.
  const bool hasLostItsOwn = !isOwnInUse && root.camera.Id() != EntityId{};
  // A canvas that followed a camera inside itself would chase it for ever.
  return hasLostItsOwn || !view || view->Owner().IsWithin(root.Owner()) ? nullptr : view;
}

float Canvas::ScaleFactor() const {
  const Canvas& root = Root();
  if (root.mode == CanvasMode::World) return 1;
  const Ref<CanvasScaling> scaling = root.GetComponent<CanvasScaling>();
  // Without a scaling, a screen 768 pixels high gives 768 / 1536 = 0.5 pixels to a unit.
  return scaling && scaling->IsEnabled() ? scaling->ScaleFor(PixelSize()) : PixelSize().y / DEFAULT_HEIGHT;
}

Vec2 Canvas::PixelSize() const { return Screen::Size(); }

Vec2 Canvas::WorldToScreen(Vec3 point) const {
  const Ref<Camera> view = ViewCamera();
  return view ? view->WorldToScreen(point) : point;
}

Ray Canvas::ScreenToRay(Vec2 pixel) const {
  const Ref<Camera> view = ViewCamera();
  // Positions in an overlay are pixels, so the ray starts at the pixel itself and runs straight
  // into the screen.
  return view ? view->ScreenToRay(pixel) : Ray{Vec3(pixel, 0), FORWARD};
}

void Canvas::Fit() {
  const bool wasCovering = m_isCoveringScreen;
  m_isCoveringScreen = mode != CanvasMode::World && !Surrounding(*this);
  Owner().SetIgnoresParent(m_isCoveringScreen);
  if (m_isCoveringScreen) {
    CoverScreen();
  } else if (wasCovering && Surrounding(*this)) {
    // A canvas that has just come under another still has the place and scale of a whole screen,
    // so it is reset to fill its parent. One that turns to World mode with no canvas round it
    // keeps them and stays where it was.
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalRotation({});
    Owner().SetLocalScale(1);
    GetRect().FillParent();
  }
}

void Canvas::CoverScreen() {
  const Vec2 size = PixelSize() / ScaleFactor();
  UiRect& rect = GetRect();
  if (rect.OwnSize() != size) rect.SetOwnSize(size);

  // The object stands at its pivot: (0.5, 0.5) on a screen of 1000 by 800 pixels gives (500, 400).
  Vec3 position(PixelSize() * rect.Pivot(), 0);
  Quat rotation;
  float scale = ScaleFactor();
  if (const Ref<Camera> view = ViewCamera()) {
    position = view->ViewportToWorld(Vec3(rect.Pivot(), planeDistance));
    rotation = view->Owner().Rotation();
    // Makes the canvas exactly as high as the view at that distance: a view 3 high and a canvas of
    // 1536 units give 3 / 1536 to a unit.
    scale = view->ViewSizeAt(planeDistance).y / size.y;
  }
  Owner().SetLocalPosition(position);
  Owner().SetLocalRotation(rotation);
  Owner().SetLocalScale(scale);
}

Bounds Canvas::LocalBounds() const {
  const Rect& area = GetRect().Area();
  Bounds bounds{Vec3(area.min, 0), Vec3(area.max, 0)};
  // Only canvases that do not cover the screen grow by the rectangles beneath them, which may
  // reach outside their own.
  if (m_isCoveringScreen) return bounds;
  for (const Ref<UiRect>& rect : GetComponentsInChildren<UiRect>()) {
    for (const Vec3 corner : rect->WorldCorners()) bounds.Include(Owner().ToLocal(corner));
  }
  return bounds;
}

void Canvas::Draw(DrawList& list) const {
  // An overlay has no view camera, so a list that belongs to a camera leaves it out; PaintOverlays
  // adds it instead.
  const bool isSeen = Root().mode == CanvasMode::World || ViewCamera() == list.CurrentCamera();
  if (isSeen && !IsHiddenByOuterCanvas(*this)) PaintCanvas(*this, list);
}

void Canvas::Enabled() {
  LiveCanvases().emplace_back(this);
  if (m_modal) Input::BeginModal(Owner());
  // Fits at once, so that the canvas need not wait for the next UpdateLayout to have its size.
  Fit();
}

void Canvas::Disabled() {
  std::erase(LiveCanvases(), this);
  if (m_modal) Input::EndModal(Owner());
}

}  // namespace engine
