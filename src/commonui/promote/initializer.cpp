/*
 * Gives the app shell a check that looks up the promotion client when called, not at set-up, and
 * answers no without one.
 */
#include "commonui/promote/initializer.h"

#include "appshell/bridge/ov_channel_utils.h"
#include "commonui/promote/promote_manager.h"

namespace commonui {

void Initializer::InitLoader() {
  if (!s_isAllowMoreGame) {
    s_isAllowMoreGame = [] {
      const Ref<PromoteManager> client = PromoteManager::Instance();
      return client && client->isMoreGameEnabled();
    };
  }
  appshell::OVChannelUtils::IsAllowMoreGameDelegate = s_isAllowMoreGame;
}

}  // namespace commonui
