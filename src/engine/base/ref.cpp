/*
 * Gives each entity a fresh serial and a reusable slot, and records which serial lives in each
 * slot, so that an old id no longer matches once its slot is emptied or reused.
 */
#include "engine/base/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/base/type_name.h"

namespace engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> serials;
  std::vector<std::uint32_t> free;
  std::uint32_t lastSerial = 0;
};

// Never destroyed: entities held by statics end after every other static has.
Slots& TheSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

Entity::Entity() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.serials.size()));
    slots.serials.push_back(0);
    // Growth may move the vector's storage, so the pointer that IsAlive reads must follow.
    EntityId::serialsBySlot = slots.serials.data();
  }
  m_id.serial = ++slots.lastSerial;
  m_id.slot = slots.free.back();
  slots.free.pop_back();
  slots.serials[m_id.slot] = m_id.serial;
}

Entity::~Entity() { Expire(); }

void Entity::Expire() {
  // Expire may run before the destructor calls it again; the slot must not be freed twice.
  if (!IsAlive()) return;
  TheSlots().serials[m_id.slot] = 0;
  TheSlots().free.push_back(m_id.slot);
}

void ThrowDeadReference(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // Drops the pointer's star: "Door*" becomes "Door".
  name.pop_back();
  throw std::logic_error("Used a reference to a " + name + " that is missing or destroyed");
}

}  // namespace engine
