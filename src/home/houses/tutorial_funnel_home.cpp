#include "home/houses/tutorial_funnel_home.h"

#include "home/gifts/initial_diamond.h"
#include "tutorial/tutorial_funnel.h"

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
  if (CurrentUpgradeTier() == 1) tutorial::TutorialFunnel::Track("20_FirstHouseUpgraded");
}

}  // namespace home
