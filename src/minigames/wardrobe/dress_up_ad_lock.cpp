/*
 * Plays the lock's reaction to an ad: success plays one animation and removes the lock, failure
 * plays another and leaves it in place. Activate has to run first, since it finds the skeleton
 * that both use.
 */
#include "minigames/wardrobe/dress_up_ad_lock.h"

#include "engine/rig/rig_graphic.h"
#include "engine/skeleton/rig_tracks.h"

namespace minigames {

void DressUpAdLock::Describe(Fields<DressUpAdLock>& fields) {
  fields.Required("afterAd", &DressUpAdLock::m_afterAd);
  fields.Required("notAvailable", &DressUpAdLock::m_notAvailable);
}

void DressUpAdLock::Activate() {
  m_skeletonGraphic = GetComponentInChildren<RigGraphic>(Search::All);
  m_lockState = AdLockState::ENABLED;
}

void DressUpAdLock::PlayUnlock() {
  float duration = 0;
  if (m_skeletonGraphic) {
    m_skeletonGraphic->Tracks().Play(0, m_afterAd, false);
    duration = m_skeletonGraphic->DurationOf(m_afterAd);
  }
  // Without a skeleton the duration stays zero, so there is no animation to wait for.
  Owner().DestroyAfter(duration);
}

void DressUpAdLock::PlayUnavailable() {
  if (m_skeletonGraphic) m_skeletonGraphic->Tracks().Play(0, m_notAvailable, false);
}

void DressUpAdLock::OnAdFinished(bool success) {
  if (success) {
    PlayUnlock();
  } else {
    PlayUnavailable();
  }
}

}  // namespace minigames
