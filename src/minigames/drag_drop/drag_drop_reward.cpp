/*
 * Fades a sprite in by rewriting its alpha on each update. Initialize fetches the sprite and its
 * colour, so it must run before Show, which starts the timer that Update then follows to the end.
 */
#include "minigames/drag_drop/drag_drop_reward.h"

#include "engine/render/sprite.h"

namespace minigames {

namespace {

using enum DragDropReward::DragDropRewardState;

}  // namespace

void DragDropReward::Initialize() {
  m_sr = GetComponent<Sprite>();
  if (m_sr) m_color = m_sr->color;
  ApplyAlpha(m_transparent);
  m_timer = 0;
  m_state = STATE_STATIC;
  Disable();
}

void DragDropReward::Show() {
  Enable();
  m_timer = 0;
  m_state = STATE_APPEARING;
}

void DragDropReward::Reset() {
  ApplyAlpha(m_transparent);
  m_timer = 0;
  m_state = STATE_STATIC;
}

void DragDropReward::Update() {
  if (m_state != STATE_APPEARING) return;
  m_timer += Time::Delta();
  if (m_timer < ANIM_DURATION) {
    // Halfway, at 0.125 of 0.25 seconds, the alpha is 0.5.
    ApplyAlpha(Lerp(m_transparent, m_opaque, m_timer / ANIM_DURATION));
    return;
  }
  m_timer = 0;
  // Set outright, since the timer seldom lands exactly on the duration.
  ApplyAlpha(m_opaque);
  m_state = STATE_STATIC;
}

void DragDropReward::ApplyAlpha(float alpha) {
  // The whole remembered colour is written back, so a tint given to the sprite after Initialize
  // lasts only until the next call.
  m_color.a = alpha;
  if (m_sr) m_sr->color = m_color;
}

}  // namespace minigames
