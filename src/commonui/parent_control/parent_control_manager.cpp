#include "commonui/parent_control/parent_control_manager.h"

#include <tuple>

#include "baselib/settings/setting_reader.h"
#include "commonui/parent_control/parent_control_script.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace commonui {
namespace {

/// One of the active scene's own if it has one: a canvas kept across loads may be an overlay that comes and goes.
Ref<Canvas> FirstCanvas() {
  const std::vector<Ref<Canvas>> canvases = Scenes::FindComponents<Canvas>();
  const Scene& active = Scenes::Active();
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas->Owner().GetScene().Get() == &active) return canvas;
  }
  return canvases.empty() ? nullptr : canvases.front();
}

/// The canvas at the root of the object's hierarchy, else the nearest one above it.
Ref<Canvas> CanvasOf(Object& object) {
  Ref<Object> top = object;
  while (top->Parent()) top = top->Parent();
  if (const Ref<Canvas> canvas = top->GetComponent<Canvas>()) return canvas;
  return object.GetComponentInParents<Canvas>();
}

/// Whether the first canvas is drawn in front of the second, both being drawn over the same camera or none.
bool IsInFront(const Canvas& front, const Canvas& back) {
  return std::tuple(front.sortingLayer, front.sortingOrder) > std::tuple(back.sortingLayer, back.sortingOrder);
}

/// The screen's own canvas, where the gate has the room that it was laid out for: the canvas of a page over the screen
/// may be scaled to far fewer units. Only a canvas drawn over a camera's view lets the gate pass in front of an
/// overlay asker, so over such a view it stays with the asker.
Ref<Canvas> GateCanvas(const Ref<Canvas>& asker) {
  const Ref<Canvas> screen = FirstCanvas();
  if (!asker || !screen) return screen ? screen : asker;
  const bool isBehindTheView = screen->Root().ViewCamera() && !asker->Root().ViewCamera();
  return isBehindTheView ? asker : screen;
}

/// Draws the gate in front of the asker's canvas when that is drawn in front of the gate's own.
void DrawInFrontOf(ParentControlScript& gate, const Ref<Canvas>& asker) {
  const Ref<Canvas> holder = gate.Owner().Parent() ? gate.Owner().Parent()->GetComponentInParents<Canvas>() : nullptr;
  if (!asker || !holder) return;
  const Canvas& over = asker->Root();
  const Canvas& screen = holder->Root();
  if (&over == &screen || !IsInFront(over, screen)) return;
  Canvas& own = gate.Owner().GetOrAddComponent<Canvas>();
  own.sortingLayer = over.sortingLayer;
  own.sortingOrder = over.sortingOrder + 1;
}

}  // namespace

Ref<ParentControlScript> ParentControlManager::Show(bool isLandscape, std::function<void(bool)> onValidated,
                                                    Ref<Canvas> renderCanvas, Ref<Object> origin) {
  const Ref<Canvas> canvas = renderCanvas ? renderCanvas : FirstCanvas();
  if (!canvas) {
    Log::Error("No canvas to show the parental gate in");
    return nullptr;
  }
  const auto gate = Template<ParentControlScript>::Find(isLandscape ? LANDSCAPE_TEMPLATE : PORTRAIT_TEMPLATE);
  if (!gate) return nullptr;
  const Ref<ParentControlScript> panel = gate.Instantiate({.parent = canvas->Owner()});
  panel->Owner().SetLocalScale(1);
  panel->Owner().SetLocalPosition(Vec3(0));
  panel->mOrigin = origin;
  panel->OnValidated = std::move(onValidated);
  // Until it is gone no tap on its keys reaches what lies beneath, such as the ground of an island.
  Input::BeginModal(panel->Owner());
  panel->StartRoutine(panel->Open(origin));
  return panel;
}

void ParentControlManager::ShowBeforeLeaving(Object& asker, Callback leave) {
  ShowBeforeLeavingOver(CanvasOf(asker), std::move(leave));
}

void ParentControlManager::ShowBeforeLeaving(Callback leave) { ShowBeforeLeavingOver(nullptr, std::move(leave)); }

void ParentControlManager::ShowBeforeLeavingOver(Ref<Canvas> asker, Callback leave) {
  const auto settings = baselib::SettingReader::ScriptableObject();
  if (!settings || !settings->IsParentControlEnable) {
    if (leave) leave();
    return;
  }
  const Ref<ParentControlScript> gate = Show(
      Screen::Width() > Screen::Height(),
      [leave = std::move(leave)](bool isValidated) {
        if (isValidated && leave) leave();
      },
      GateCanvas(asker));
  if (gate) DrawInFrontOf(*gate, asker);
}

}  // namespace commonui
