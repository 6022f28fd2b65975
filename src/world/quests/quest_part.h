#pragma once

#include "engine/input/pointer_handlers.h"
#include "world/common.h"

namespace engine {
class ParticleEmitter;
}

namespace world {

/// One thing to collect or touch for a quest. It swallows the presses on it.
/// Kept as part of the game's named set, though no scene places it.
class QuestPart : public Component, public PressHandler, public ReleaseHandler {
 public:
  static void Describe(Fields<QuestPart>& fields);

  bool isTaken = false;
  Event<> OnPartCompleted;

  void CompletePart() { OnPartCompleted.Raise(); }
  void SetPartTaken() { isTaken = true; }

 protected:
  void Enabled() override { OnPartCompleted.Add(this, &QuestPart::SetPartTaken); }
  void Disabled() override { OnPartCompleted.Remove(this, &QuestPart::SetPartTaken); }
  void Started() override { OnPartCompleted.Add(this, &QuestPart::PlayParticles); }
  void Pressed(const Pointer&) override {}
  void Released(const Pointer&) override {}

 private:
  void PlayParticles();

  Template<ParticleEmitter> m_onCompletePS;
};

}  // namespace world
