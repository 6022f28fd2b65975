/*
 * Keeps the place, turn and drawing order that a part needs to settle, and tracks whether the
 * place is taken. Initialize records these from the scene, Assign marks the place as taken, and
 * Disable swaps the outline for the rewards. Reset lets the next Initialize record everything
 * afresh.
 */
#include "minigames/drag_drop/drag_drop_target.h"

#include "engine/render/sprite.h"
#include "minigames/drag_drop/drag_drop_reward.h"

namespace minigames {
namespace {

/// How far in front of the outline a part sits.
constexpr float SNAP_LIFT = 0.001f;

}  // namespace

void DragDropTarget::Initialize() {
  // A repeated call would take a changed sorting order for the initial one and clear the occupied
  // mark.
  if (m_initialized) return;
  m_position = Owner().Position() - SNAP_LIFT * Owner().Forward();
  m_localRotation = Owner().LocalRotation();
  m_sr = GetComponent<Sprite>();
  if (m_sr) m_initialSortingOrder = m_sr->sortingOrder;
  InitializeRewards();
  m_initialized = true;
  m_partHasBeenAssigned = false;
}

void DragDropTarget::Enable() {
  if (m_sr) m_sr->SetEnabled(true);
}

void DragDropTarget::Disable() {
  ShowRewards();
  if (m_sr) m_sr->SetEnabled(false);
}

void DragDropTarget::Reset() {
  // Only the guard is lifted here; the occupied mark stays until the next Initialize clears it.
  m_initialized = false;
  SetRenderOrder(m_initialSortingOrder);
  for (const auto& reward : m_partRewards) reward->Reset();
}

void DragDropTarget::Assign() {
  m_partHasBeenAssigned = true;
  SetRenderOrder(m_initialSortingOrder);
}

void DragDropTarget::InitializeRewards() {
  m_partRewards = GetComponentsInChildren<DragDropPartReward>(Search::All);
  for (const auto& reward : m_partRewards) reward->Initialize();
}

void DragDropTarget::ShowRewards() {
  for (const auto& reward : m_partRewards) {
    reward->Show();
    if (const auto sprite = reward->SpriteRenderer(); sprite && m_sr) {
      sprite->sortingLayer = m_sr->sortingLayer;
      // The recorded order is used because RenderBelowPickedPart may have changed the sprite's
      // current one.
      sprite->sortingOrder = m_initialSortingOrder;
    }
  }
}

void DragDropTarget::SetRenderOrder(int layerInOrder) {
  if (m_sr) m_sr->sortingOrder = layerInOrder;
}

SortingLayer DragDropTarget::SortingLayerID() const { return m_sr ? m_sr->sortingLayer : SortingLayer{}; }

}  // namespace minigames
