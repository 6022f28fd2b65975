#include "home/food/ui_home_item.h"

#include "core/sound/sound_interface.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace home {
namespace {

constexpr float SHOW_TIME = 0.25f;
constexpr float HIDE_TIME = 0.2f;

}  // namespace

void UIHomeItem::Show() {
  if (!m_isHidden) return;
  m_isHidden = false;
  // Taken now, because a quick finger may have dragged it off by the time that it has popped up.
  m_initLocalPos = Owner().LocalPosition();
  Tween::Cancel(this);
  Tween::Scale(this, 1, SHOW_TIME).Ease(Ease::OutBack);
  core::SoundInterface::PlaySoundOneShot(core::UISounds::ClickGeneric);
}

void UIHomeItem::Hide() {
  if (m_isHidden) return;
  m_isHidden = true;
  Tween::Scale(this, 0, HIDE_TIME).Ease(Ease::InBack).Then(this, &UIHomeItem::Deactivate);
}

void UIHomeItem::Disabled() {
  Tween::Cancel(this);
  Owner().SetLocalPosition(m_initLocalPos);
  Owner().SetLocalScale(0);
  m_isHidden = true;
}

Ref<Camera> UIHomeItem::CurrentCam() {
  if (!m_currentCam) m_currentCam = Camera::Main();
  return m_currentCam;
}

}  // namespace home
