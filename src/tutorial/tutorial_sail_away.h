#pragma once

#include "engine/physics/contact_handlers.h"
#include "tutorial/common.h"

namespace core {
class BlackFader;
}

namespace tutorial {

class TutorialActiveArea;
class TutorialCharacter;

/// The boat's trigger. The creature going aboard ends the first run: what it carries is saved, then that the run is
/// done, and the screen goes dark into Home.
class TutorialSailAway final : public Component, public TriggerHandler {
 public:
  static void Describe(Fields<TutorialSailAway>& fields);

  /// From the dock, once the boat may be boarded: its ring shows.
  void Init();
  void Character_OnStopped();

  /// The first run's fader: this scene's own, else the HUD's, which is kept.
  static Ref<core::BlackFader> TakeFader(Ref<core::BlackFader>& blackFader);
  /// What the first run hands over at its end, from the fader's finish.
  static void LoadHome();

 private:
  void TriggerEntered(Collider& other) override;

  Ref<core::BlackFader> blackFader;
  Ref<TutorialActiveArea> m_activeArea;
  Ref<TutorialCharacter> m_character;
};

}  // namespace tutorial
