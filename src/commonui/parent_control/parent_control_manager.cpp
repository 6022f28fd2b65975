#include "commonui/parent_control/parent_control_manager.h"

#include "commonui/parent_control/parent_control_script.h"
#include "engine/base/log.h"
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
  panel->StartRoutine(panel->Open(origin));
  return panel;
}

}  // namespace commonui
