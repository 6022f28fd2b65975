/*
 * Runs the base Home behaviour first in both overrides and then adds the tutorial's own step.
 */
#include "home/houses/tutorial_funnel_home.h"

#include "core/scene_flow/tutorial_funnel.h"
#include "home/gifts/initial_diamond.h"

namespace home {

void TutorialFunnelHome::Describe(Fields<TutorialFunnelHome>& fields) {
  fields.Base<Home>();
  fields.Optional("diamond", &TutorialFunnelHome::m_diamond);
}

void TutorialFunnelHome::Started() {
  Home::Started();
  if (m_diamond) m_diamond->OnTaken.Add(this, &Home::ShowHint);
}

void TutorialFunnelHome::ConfirmUpgrade() {
  Home::ConfirmUpgrade();
  // The tier is read after the base call; a tier other than 1 reports nothing.
  if (CurrentUpgradeTier() == 1) core::TutorialFunnel::Track("20_FirstHouseUpgraded");
}

}  // namespace home
