/*
 * Swaps a wall for decorations when SetState reports the area open. If the daily bonus does not
 * allow it yet, the swap waits for the panel's event, and AwardFocused then finishes it. Both ways
 * end in Show, which alone takes the wall away.
 */
#include "home/passages/bonus_passage.h"

#include "core/saves/game_data.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "home/daily_bonus/daily_bonus_panel.h"

namespace home {
namespace {

bool DailyBonusAllows() {
  const auto bonus = core::GameData::GetDailyBonusData();
  // Either test is enough: with TakenAll() at 0, an upcoming index of 1 refuses and 2 allows.
  return bonus->TakenAll() == 1 || bonus->UpcomingIndex() > 1;
}

}  // namespace

void BonusPassage::Describe(Fields<BonusPassage>& fields) {
  fields.Required("accessType", &BonusPassage::accessType);
  fields.Required("passagesDecorations", &BonusPassage::m_passagesDecorations);
  fields.Required("wallObject", &BonusPassage::m_wallObject);
  fields.Optional("appearParticles", &BonusPassage::m_appearParticles);
  fields.Optional("appearTime", &BonusPassage::m_appearTime);
}

void BonusPassage::SetState(core::HomeAreaAccessState state, bool isNew) {
  // Zero is the starting size for the growth in Show, and keeps the decorations unseen while the
  // bonus is awaited.
  m_passagesDecorations->SetLocalScale(0);
  if (state != core::HomeAreaAccessState::Open) {
    m_wallObject->SetActive(true);
    m_passagesDecorations->SetActive(false);
  } else if (DailyBonusAllows()) {
    Show(isNew);
  } else {
    // SetState can run again while still waiting; removing first leaves a single subscription.
    DailyBonusPanel::OnCameraFocusedAward.RemoveAll(this);
    DailyBonusPanel::OnCameraFocusedAward.Add(this, &BonusPassage::AwardFocused);
  }
}

void BonusPassage::AwardFocused() {
  DailyBonusPanel::OnCameraFocusedAward.RemoveAll(this);
  Show(true);
}

void BonusPassage::Show(bool isNew) {
  m_passagesDecorations->SetActive(true);
  m_wallObject->SetActive(false);
  if (!isNew) {
    m_passagesDecorations->SetLocalScale(1);
    return;
  }
  ParticleEmitter::PlayOnce(m_appearParticles, {.position = Owner().Position()});
  Tween::Scale(m_passagesDecorations, 1, m_appearTime).Ease(Ease::OutSine);
}

}  // namespace home
