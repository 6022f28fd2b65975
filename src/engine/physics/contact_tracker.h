#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

#include "engine/physics/contact_handlers.h"
#include "engine/scene/component.h"

namespace engine {

enum class ContactKind { None, Trigger, Collision };

/// What two colliders would have if they touched, given their triggers and bodies (which may be null).
template <class AnyBody>
ContactKind ContactKindOf(bool isEitherTrigger, const AnyBody* a, const AnyBody* b) {
  if (a == b) return ContactKind::None;
  if (isEitherTrigger) return ContactKind::Trigger;
  return (a && !a->isKinematic) || (b && !b->isKinematic) ? ContactKind::Collision : ContactKind::None;
}

/// Compares each step's touching pairs with the last one's, and tells the handlers. Serves 3D and 2D alike.
template <class AnyCollider>
class ContactTracker {
 public:
  /// A collider during one enabling: it gets a new serial with each.
  struct Side {
    std::uint64_t serial;
    Ref<AnyCollider> collider;
  };

  struct Contact {
    Contact(Side a, Side b, ContactKind contactKind) : first(a), second(b), kind(contactKind) {
      if (second.serial < first.serial) std::swap(first, second);
    }

    auto Key() const { return std::tuple(first.serial, second.serial, kind); }
    bool operator<(const Contact& other) const { return Key() < other.Key(); }
    bool operator==(const Contact& other) const { return Key() == other.Key(); }

    Side first;
    Side second;
    ContactKind kind;
  };

  /// `kindNow` gives what a contact's sides would have by now, and None once either has been disabled.
  void Update(std::vector<Contact> touching, const std::function<ContactKind(const Contact&)>& kindNow) {
    const auto holds = [&](const Contact& contact) {
      return !IsGoing(contact.first) && !IsGoing(contact.second) && kindNow(contact) == contact.kind;
    };
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    const std::vector<Contact> before = std::exchange(m_contacts, {});

    for (const Contact& contact : before) {
      if (std::binary_search(touching.begin(), touching.end(), contact) || !holds(contact)) continue;
      Tell(contact, &Triggers::TriggerExited, &Collisions::CollisionExited);
    }
    for (const Contact& contact : touching) {
      if (!holds(contact)) continue;
      m_contacts.push_back(contact);
      if (!std::binary_search(before.begin(), before.end(), contact)) {
        Tell(contact, &Triggers::TriggerEntered, &Collisions::CollisionEntered);
      } else if (contact.kind == ContactKind::Trigger) {
        TellBoth(contact, &Triggers::TriggerStayed);
      }
    }
  }

  const std::vector<Contact>& Contacts() const { return m_contacts; }

 private:
  using Triggers = BasicTriggerHandler<AnyCollider>;
  using Collisions = BasicCollisionHandler<AnyCollider>;

  static bool IsGoing(const Side& side) { return !side.collider || side.collider->IsBeingDestroyed(); }

  static void Tell(const Contact& contact, void (Triggers::*trigger)(AnyCollider&),
                   void (Collisions::*collision)(AnyCollider&)) {
    if (contact.kind == ContactKind::Trigger) {
      TellBoth(contact, trigger);
    } else {
      TellBoth(contact, collision);
    }
  }

  template <class Handler>
  static void TellBoth(const Contact& contact, void (Handler::*hook)(AnyCollider&)) {
    // Both sides' listeners are settled first, so that neither can silence the other.
    AnyCollider& first = *contact.first.collider;
    AnyCollider& second = *contact.second.collider;
    const std::vector<Ref<Handler>> firstListeners = ListenersOf<Handler>(first);
    const std::vector<Ref<Handler>> secondListeners = ListenersOf<Handler>(second);
    const auto call = [hook](const std::vector<Ref<Handler>>& listeners, AnyCollider& other) {
      for (const Ref<Handler>& listener : listeners) {
        if (listener) RunGuarded("a contact handler", [&] { std::invoke(hook, *listener, other); });
      }
    };
    call(firstListeners, second);
    call(secondListeners, first);
  }

  template <class Handler>
  static std::vector<Ref<Handler>> ListenersOf(const AnyCollider& collider) {
    std::vector<Ref<Handler>> listeners;
    const auto collect = [&](const Object& object) {
      for (Component* component : object.Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) listeners.emplace_back(handler, component->Id());
      }
    };
    collect(collider.Owner());
    if (const auto body = collider.AttachedBody(); body && &body->Owner() != &collider.Owner()) collect(body->Owner());
    return listeners;
  }

  std::vector<Contact> m_contacts;
};

/// The enabled body on the object or the nearest ancestor that has one.
template <class AnyBody>
Ref<AnyBody> FindBody(Object& start) {
  for (Ref<Object> object = start; object; object = object->Parent()) {
    const Ref<AnyBody> body = object->template GetComponent<AnyBody>();
    if (body && body->IsEnabled()) return body;
  }
  return nullptr;
}

}  // namespace engine
