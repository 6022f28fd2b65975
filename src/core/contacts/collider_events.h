#pragma once

#include <vector>

#include "core/common.h"
#include "engine/physics/contact_handlers.h"

namespace core {

enum class CollisionEvent { CollisionEnter, CollisionExit };
enum class TriggerEvent { TriggerEnter, TriggerStay, TriggerExit };

/// Passes on the contacts of its object's collider as events, for components that sit elsewhere. A handler is given as
/// to Event::Add: `relay->RegisterTriggerEvent(TriggerEvent::TriggerEnter, this, &Door::Open)`.
class ColliderEvents final : public Component, public TriggerHandler, public CollisionHandler {
 public:
  static void Describe(Fields<ColliderEvents>& fields);

  Event<> OnCollEnter, OnCollExit, OnTrigEnter, OnTrigStay, OnTrigExit;
  Event<Object&> OnCollEnterGO, OnCollExitGO, OnTrigEnterGO, OnTrigStayGO, OnTrigExitGO;

  /// Naming a component type narrows the relay, for every listener of that kind of contact, to objects that carry one
  /// of the types named so far.
  template <class Only = void, class... Handler>
  void RegisterCollisionEvent(CollisionEvent event, Handler... handler) {
    if constexpr (!std::is_void_v<Only>) AddOnce(m_registeredCollisionTypes, Carries<Only>);
    EventFor(event).Add(handler...);
  }
  template <class Only = void, class... Handler>
  void RegisterTriggerEvent(TriggerEvent event, Handler... handler) {
    if constexpr (!std::is_void_v<Only>) AddOnce(m_registeredTriggerTypes, Carries<Only>);
    EventFor(event).Add(handler...);
  }
  template <class... Handler>
  void UnregisterCollisionEvent(CollisionEvent event, Handler... handler) {
    EventFor(event).Remove(handler...);
  }
  template <class... Handler>
  void UnregisterTriggerEvent(TriggerEvent event, Handler... handler) {
    EventFor(event).Remove(handler...);
  }
  /// The five events without an argument.
  void ClearEvents();

  void PauseEvents() { m_isPaused = true; }
  /// Lifts all three pauses.
  void UnpauseEvents() { m_isPaused = m_isTriggersPaused = m_isCollisionsPaused = false; }
  void PauseTriggerEvents() { m_isTriggersPaused = true; }
  void ResumeTriggerEvents() { m_isTriggersPaused = false; }
  void PauseCollisionEvents() { m_isCollisionsPaused = true; }
  void ResumeCollisionEvents() { m_isCollisionsPaused = false; }

  Ref<Collider> GetCollider() const { return m_collider; }

 private:
  using Filter = bool (*)(const Object&);

  template <class T>
  static bool Carries(const Object& object) {
    return static_cast<bool>(object.GetComponent<T>());
  }
  static void AddOnce(std::vector<Filter>& filters, Filter filter);

  void Created() override;
  void TriggerEntered(Collider& other) override { RelayTrigger(OnTrigEnter, other); }
  void TriggerStayed(Collider& other) override { RelayTrigger(OnTrigStay, other); }
  void TriggerExited(Collider& other) override { RelayTrigger(OnTrigExit, other); }
  void CollisionEntered(Collider& other) override { RelayCollision(OnCollEnter, other); }
  void CollisionExited(Collider& other) override { RelayCollision(OnCollExit, other); }

  Event<>& EventFor(CollisionEvent event);
  Event<>& EventFor(TriggerEvent event);
  bool Admits(const Collider& other, const std::vector<Filter>& filters) const;
  void RelayTrigger(const Event<>& event, const Collider& other) const;
  void RelayCollision(const Event<>& event, const Collider& other) const;

  Ref<Collider> m_collider;
  /// For triggers only.
  bool m_onlyCharacter = false;
  bool m_isDisabled = false;
  bool m_isPaused = false;
  bool m_isTriggersPaused = false;
  bool m_isCollisionsPaused = false;
  std::vector<Filter> m_registeredTriggerTypes;
  std::vector<Filter> m_registeredCollisionTypes;
};

}  // namespace core
