/*
 * Runs the watering from its appearance to its end. Initialize finds the parts and shrinks the
 * whole step to nothing; SetToWaiting grows it and then starts the area; the creature stopping
 * there runs Begin, which starts the tool and the part, and the part's OnCompleted runs Complete.
 * The ground is closed to walking at that stop and opened again in Complete, so the two calls must
 * stay paired.
 */
#include "tutorial/tutorial_tool_hold.h"

#include "core/scene_flow/tutorial_funnel.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_tool_hold_part.h"
#include "tutorial/tutorial_tool_hold_tool.h"

namespace tutorial {

namespace {

constexpr Vec3 APPEAR_FX_OFFSET{0, 2, -1};
constexpr float APPEAR_DURATION = 0.5f;

}  // namespace

void TutorialToolHold::Describe(Fields<TutorialToolHold>& fields) {
  fields.Base<TutorialActivity>();
  fields.Optional("appearFX", &TutorialToolHold::appearFX);
  fields.Required("waitPosition", &TutorialToolHold::waitPosition);
  fields.Optional("InProgressCameraFocus", &TutorialToolHold::InProgressCameraFocus);
  fields.Optional("InProgressCameraFov", &TutorialToolHold::InProgressCameraFov);
  fields.Optional("character", &TutorialToolHold::character);
}

void TutorialToolHold::Initialize() {
  TutorialActivity::Initialize();
  m_part = GetComponentInChildren<TutorialToolHoldPart>(Search::All);
  m_tool = GetComponentInChildren<TutorialToolHoldTool>(Search::All);
  m_activeArea = GetComponentInChildren<TutorialActiveArea>(Search::All);
  // A creature set in the scene data wins; the lookup only fills an empty field.
  if (!character) character = Character();
  // The later methods use these four unchecked. The ground, looked up below, may be missing and is
  // tested at each use.
  if (!m_part || !m_tool || !m_activeArea || !character)
    throw std::invalid_argument("a watering needs a plant, a can and an area under it, and a creature in the scene");
  // SetToWaiting grows the step from this zero scale back to 1.
  Owner().SetLocalScale(0);
  m_ground = Scenes::FindComponent<TutorialGround>(Search::All);
}

void TutorialToolHold::SetToWaiting() {
  TutorialActivity::SetToWaiting();
  m_part->Initialize();
  m_tool->Initialize();
  m_activeArea->Initialize();
  m_activeArea->OnCharacterStoppedInArea.Add(this, &TutorialToolHold::ActiveArea_OnCharStopped);
  // The offset is added in world axes and ignores the owner's rotation: an owner at (3, 0, 5) gets
  // the effect at (3, 2, 4).
  if (appearFX) appearFX.Instantiate({.position = Owner().Position() + APPEAR_FX_OFFSET});
  // The area starts only after the half-second growth, by which time the stop handler is already
  // subscribed.
  Tween::Scale(Owner(), 1, APPEAR_DURATION).Then(this, &TutorialToolHold::StartActiveArea);
}

void TutorialToolHold::StartActiveArea() { m_activeArea->Play(); }

void TutorialToolHold::ActiveArea_OnCharStopped() {
  Begin();
  // One stop is enough; left subscribed, a later stop in the area would begin the step again.
  m_activeArea->OnCharacterStoppedInArea.Remove(this, &TutorialToolHold::ActiveArea_OnCharStopped);
  if (m_ground) m_ground->SetWalkable(false);
  m_activeArea->Stop();
  character->GoTo(waitPosition->Position());
}

void TutorialToolHold::Begin() {
  TutorialActivity::Begin();
  m_tool->Begin();
  // The part is handed the tool, so the tool begins first.
  m_part->Begin(*m_tool);
  m_part->OnCompleted.Add(this, &TutorialToolHold::Complete);
  if (const Ref<TutorialCamera> camera = TutorialCamera::Instance())
    camera->Focus(InProgressCameraFocus, InProgressCameraFov, TutorialCamera::ZoomSpeed::MEDIUM);
}

void TutorialToolHold::Complete() {
  TutorialActivity::Complete();
  core::TutorialFunnel::Track("7_MonsteraWatered");
  m_tool->Hide();
  // Matches the subscription made in Begin, so the part cannot complete this step a second time.
  m_part->OnCompleted.Remove(this, &TutorialToolHold::Complete);
  if (m_ground) m_ground->SetWalkable(true);
}

}  // namespace tutorial
