#include "presentation/hud/home_button.h"

#include "core/foundation/i_creature.h"
#include "core/scene_flow/loading_canvas.h"
#include "core/scene_flow/scene_loader.h"
#include "engine/input/input.h"
#include "presentation/hud/ui.h"

namespace presentation {

void HomeButton::Created() {
  AnimatableButton::Created();
  AddTriggerAction(this, &HomeButton::LoadIntroScene);
}

void HomeButton::Update() {
  AnimatableButton::Update();
  // Nothing on the title screen would lift the overlay.
  if (core::LoadingCanvas::IsOverlayPresent()) return;
  if (Input::WasKeyPressed(Key::Escape) || Input::WasKeyReleased(Key::Menu)) LoadIntroScene();
}

void HomeButton::LoadIntroScene() {
  OnHomeButtonClicked.Raise();
  if (const Ref<core::ICreature> creature = core::ICreature::Current()) creature->Save(true);
  // This button is gone by then, so the callback must not belong to it.
  core::SceneLoader::LoadSceneSimple("Intro", [] {
    if (UI::Instance()) UI::Instance()->Owner().Destroy();
  });
}

}  // namespace presentation
