#pragma once

#include "engine/physics/contact_handlers.h"
#include "tutorial/common.h"

namespace tutorial {

/// Tells the dock that the creature has come near, once: it goes out with the first entry.
class TutorialSailingActivator final : public Component, public TriggerHandler {
 public:
  Event<> OnCharacterEntered;

 private:
  void TriggerEntered(Collider& other) override;
};

}  // namespace tutorial
