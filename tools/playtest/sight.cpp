/*
 * Answers what can be seen of the running game and where, in pixels from the top left. FindObject
 * turns a name into an object, ScreenRectOf gives the rectangle it covers, and IsShown and PixelOf
 * build on that to tell whether it is visible and where to press it. IsScreenCovered looks for
 * whatever hides the whole picture, and DescribeTree writes the active objects out as text.
 * Nothing is kept between calls: each reads the scene as it stands, so an answer may be out of
 * date a frame later.
 */
#include "playtest/sight.h"

#include "commonui/loading/loading_scene_script.h"
#include "core/scene_flow/black_fader.h"
#include "core/scene_flow/launch_scene_script.h"
#include "core/scene_flow/loading_canvas.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace playtest {
namespace {

// Compared with the world scale on x and y, so an object shrunk almost to zero counts as gone as
// well.
constexpr float TOO_SMALL_TO_SEE = 1e-5f;

std::vector<Ref<Object>> FindCandidates(std::string_view name) {
  // Without the @ the engine's own search decides. With it, the rest must equal a component type's
  // whole name, and the owners are collected.
  if (!name.starts_with('@')) return Object::FindAll(name);
  std::vector<Ref<Object>> found;
  for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
    if (component->GetType().Name() == name.substr(1)) found.emplace_back(component->Owner());
  }
  return found;
}

std::optional<Bounds> BoundsOf(const Object& object) {
  // A collider wins over anything drawn, so the size of an object that has one does not depend on
  // its pictures.
  if (const Ref<Collider> collider = object.GetComponent<Collider>()) return collider->WorldBounds();
  if (const Ref<Collider2D> collider = object.GetComponent<Collider2D>()) {
    const Geometry2D shape = collider->WorldGeometry();
    const float depth = object.Position().z;
    // The box is flat, at the object's own z. It starts from the first point, so the shape must
    // have at least one.
    Bounds bounds = Bounds::Around({shape.points.front(), depth}, Vec3(Vec2(shape.radius * 2), 0));
    for (const Vec2 point : shape.points) bounds.Include(Vec3(point, depth));
    return bounds;
  }
  // Starts as none rather than as an empty box, which would pull the world's origin into the
  // result. If no enabled renderer is found, it stays none.
  std::optional<Bounds> drawn;
  for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
    if (!renderer->IsEnabled()) continue;
    if (!drawn) drawn = renderer->WorldBounds();
    drawn->Include(renderer->WorldBounds());
  }
  return drawn;
}

bool IsFadedOut(const Object& object) {
  const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
  // A group at zero anywhere up the chain of parents hides the object; one that is half faded does
  // not.
  return (group && group->alpha <= 0) || (object.Parent() && IsFadedOut(*object.Parent()));
}

void Describe(const Object& object, int depth, std::string& text) {
  // Ends the whole branch, so children of an inactive object are not listed either.
  if (!object.IsActive()) return;
  std::vector<std::string_view> components;
  for (const Component* component : object.Components()) components.push_back(component->GetType().Name());
  // The empty string padded to twice the depth makes the indent: four spaces at depth 2.
  text += fmt::format("{:{}}{} [{}] at {}", "", depth * 2, object.name, fmt::join(components, " "), object.Position());
  if (const std::optional<Rect> rect = ScreenRectOf(object)) {
    text += fmt::format(" screen {:.0f},{:.0f} {:.0f}x{:.0f}", rect->min.x, rect->min.y, rect->Width(), rect->Height());
  }
  text += '\n';
  for (const Object* child : object.Children()) Describe(*child, depth + 1, text);
}

}  // namespace

Ref<Object> FindObject(std::string_view name) {
  const std::vector<Ref<Object>> candidates = FindCandidates(name);
  for (const Ref<Object>& candidate : candidates) {
    if (IsShown(candidate)) return candidate;
  }
  // With none shown, the first candidate still comes back, so null means that nothing has this
  // name.
  return candidates.empty() ? nullptr : candidates.front();
}

std::optional<Rect> ScreenRectOf(const Object& object) {
  const Ref<UiRect> uiRect = object.GetComponent<UiRect>();
  if (const std::optional<Rect> rect = uiRect ? uiRect->ScreenRect() : std::nullopt) {
    // The engine counts y from the bottom, so the upper left corner is at max.y. On a screen 1000
    // high, a rectangle from 100 to 300 comes out as 700 to 900.
    return Rect::FromSize(FlipVertically({rect->min.x, rect->max.y}), rect->Size());
  }
  const std::optional<Bounds> bounds = BoundsOf(object);
  if (!bounds || !Camera::Main()) return {};
  // Inside out at first, so that the first corner sets both ends.
  Rect rect{Vec2(ENDLESS), Vec2(-ENDLESS)};
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number pick the smaller or larger end on x, y and z: corner 5 is max
    // x, min y, max z. All eight are needed, as the camera's angle decides which lie outermost.
    const Vec2 pixel = PixelOf(bounds->min + bounds->Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
  }
  return rect;
}

bool IsShown(Ref<Object> object) {
  if (!object || !object->IsActive() || IsFadedOut(*object)) return false;
  const Vec3 scale = glm::abs(object->WorldScale());
  if (std::min(scale.x, scale.y) < TOO_SMALL_TO_SEE) return false;
  const std::optional<Rect> rect = ScreenRectOf(*object);
  // An object without a rectangle cannot be placed on the screen, so it passes on the earlier
  // tests alone.
  return !rect || rect->Overlaps({Vec2(0), Screen::Size()});
}

bool IsShown(std::string_view name) { return IsShown(FindObject(name)); }

bool IsScreenCovered() {
  constexpr float OPAQUE = 0.99f;
  // Takes the alpha that all groups above the cover leave it, not just its own.
  const auto isOpaque = [](const Component& cover) {
    return cover.IsActiveAndEnabled() && CanvasGroup::EffectOn(cover.Owner()).alpha >= OPAQUE;
  };
  for (const Ref<core::BlackFader>& fader : Scenes::FindComponents<core::BlackFader>()) {
    if (isOpaque(*fader)) return true;
  }
  for (const Ref<commonui::LoadingSceneScript>& loading : Scenes::FindComponents<commonui::LoadingSceneScript>()) {
    if (isOpaque(*loading)) return true;
  }
  // The splash is the start's loading screen, over the whole of it.
  if (const Ref<core::LaunchSceneScript> splash = Scenes::FindComponent<core::LaunchSceneScript>()) return true;
  // The loading overlay's picture closes round a hole until none is left.
  const Ref<core::LoadingCanvas> overlay = core::LoadingCanvas::Instance();
  if (!overlay || !core::LoadingCanvas::IsOverlayPresent()) return false;
  const Ref<Object> picture = overlay->Owner().FindChild("Postcard");
  const Ref<Object> hole = overlay->Owner().FindChild("Hole");
  const std::optional<Rect> opening = hole ? ScreenRectOf(*hole) : std::nullopt;
  // Covered once the hole is under one pixel in either direction: 0.5 by 0.5 is, 40 by 40 is not.
  // Without a hole to measure, the overlay does not count as covering.
  return picture && picture->IsActive() && opening && std::min(opening->Width(), opening->Height()) < 1;
}

Vec2 PixelOf(const Object& object) {
  // Only things on a canvas use the middle of their rectangle. For others the middle of the bounds
  // is projected, which in perspective can differ from the middle of the projected corners.
  if (object.GetComponentInParents<Canvas>()) {
    if (const std::optional<Rect> rect = ScreenRectOf(object)) return rect->Center();
  }
  const std::optional<Bounds> bounds = BoundsOf(object);
  return PixelOf(bounds ? bounds->Center() : object.Position());
}

// Needs a main camera, which ScreenRectOf checks for before it calls this.
Vec2 PixelOf(Vec3 point) { return FlipVertically(Camera::Main()->WorldToScreen(point)); }

bool IsOnScreen(Vec2 pixel) { return Rect{Vec2(0), Screen::Size()}.Contains(pixel); }

// Its own inverse: at a height of 1000, 700 becomes 300 and 300 becomes 700.
Vec2 FlipVertically(Vec2 pixel) { return {pixel.x, Screen::Size().y - pixel.y}; }

std::string DescribeTree() {
  std::string text;
  for (const Ref<Object>& root : Scenes::AllRoots()) Describe(*root, 0, text);
  return text;
}

}  // namespace playtest
