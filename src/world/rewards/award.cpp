/*
 * Applies a list of scene changes once, in list order: it switches objects on or off, or copies
 * them under the award, and may turn the camera to the result.
 */
#include "world/rewards/award.h"

#include "core/camera/camera_controller.h"

namespace world {
namespace {

constexpr float FOCUS_SECONDS = 1;

}  // namespace

void AwardFunction::Describe(Fields<AwardFunction>& fields) {
  fields.Optional("type", &AwardFunction::type);
  fields.Optional("effectOn", &AwardFunction::effectOn);
  fields.Optional("effectTemplate", &AwardFunction::effectTemplate);
  fields.Optional("focusOnAward", &AwardFunction::focusOnAward);
}

void Award::Describe(Fields<Award>& fields) { fields.Optional("awardFunctions", &Award::m_awardFunctions); }

void Award::GiveAwards() {
  // The flag is set before the loop, so a repeated call changes nothing.
  if (std::exchange(m_awardsGiven, true)) return;
  for (const AwardFunction& award : m_awardFunctions) Give(award);
}

void Award::Give(const AwardFunction& award) {
  // Leaves before the camera step, so focusOnAward has no effect on an object being switched off.
  if (award.type == AwardTypes::Disable) return award.effectOn->SetActive(false);
  if (award.type == AwardTypes::Enable) award.effectOn->SetActive(true);
  Object& shown = award.type == AwardTypes::Instantiate ? Copy(award) : *award.effectOn;
  const auto camera = core::CameraController::Instance();
  if (award.focusOnAward && camera) camera->FocusOnTarget(shown, FOCUS_SECONDS, core::ZoomFactors::Far, true);
}

// Where the original stands becomes the copy's offset from the award.
Object& Award::Copy(const AwardFunction& award) {
  if (!award.effectOn) return *award.effectTemplate.Instantiate(Owner());
  Object& copy = award.effectOn->Clone(Owner());
  // An original at x = 5 puts the copy at x = 15 when the award stands unturned and unscaled at x
  // = 10.
  copy.SetLocalPosition(award.effectOn->Position());
  return copy;
}

}  // namespace world
