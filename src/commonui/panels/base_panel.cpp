/*
 * Animates a popup in and out with routines. Open raises the mask, grows the container from
 * nothing, gives the buttons their turn and only then lowers the mask; Close raises it again,
 * shrinks the container and destroys the object. The origin is optional in both directions:
 * without it the popup just scales where it stands.
 */
#include "commonui/panels/base_panel.h"

#include "baselib/events/event_trigger_listener.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace commonui {
namespace {

constexpr float OPEN_SECONDS = 0.5f;
constexpr float CLOSE_SECONDS = 0.2f;
/// Where the panel settles when it flies in from an origin: a little above the middle.
constexpr Vec2 OPENED_POSITION{0, 20};
constexpr float CLOSE_SHAKE_SECONDS = 0.3f;
constexpr ShakeStyle CLOSE_SHAKE{.strength = Vec3(1.1f), .vibrato = 2, .randomness = 0, .fadesOut = true};

}  // namespace

void BasePanel::Describe(Fields<BasePanel>& fields) {
  fields.Required("container", &BasePanel::container);
  fields.Required("maskLayer", &BasePanel::m_maskLayer);
  fields.Optional("maskLoadingLayer", &BasePanel::m_maskLoadingLayer);
  fields.Optional("closeBtn", &BasePanel::m_closeBtn);
}

void BasePanel::Started() { StartRoutine(Start()); }

Routine BasePanel::Start() {
  if (m_closeBtn) {
    Event<>& clicked = baselib::EventTriggerListener::Get(m_closeBtn->Owner()).OnClickEvent;
    // The listener's click event is emptied first, so this panel's handler is the only one left on
    // the close control.
    clicked.Clear();
    clicked.Add(this, &BasePanel::OnCloseClicked);
  }
  co_await NextFrame();
}

Routine BasePanel::Open(Ref<Object> target) {
  ChangeMask(true, false);
  // Set before the first wait, so that the body is not seen at full size for a frame.
  container->Owner().SetLocalScale(0);
  if (target) {
    Owner().SetPosition(target->Position());
    // Not awaited: the flight and the growth below both last OPEN_SECONDS and run side by side,
    // while the sound and OnOpened come one frame in.
    Tween::MoveAnchored(mRectTransform(), OPENED_POSITION, OPEN_SECONDS);
  }
  co_await NextFrame();
  if (OnOpened) OnOpened();
  PlaySound("popup");
  // The curve overshoots a scale of 1 and then settles back, which gives the spring.
  co_await Tween::Scale(container, 1, OPEN_SECONDS).Ease(Ease::OutBack);
  co_await DoBtnActions();
  OnOpenReady();
  ChangeMask(false, false);
}

Routine BasePanel::DoBtnActions() { co_await NextFrame(); }

void BasePanel::Close() {
  // The exchange returns the old value: false on the first call, which goes on, and true on later
  // ones, which stop here.
  if (std::exchange(m_isClosing, true)) return;
  StartRoutine(CloseTowards(mOrigin));
}

Routine BasePanel::CloseTowards(Ref<Object> target) {
  PlaySound("popup");
  ChangeMask(true);
  if (target) Tween::Move(container, target->Position(), CLOSE_SECONDS);
  // Only the shrinking is awaited, as the move started above takes the same CLOSE_SECONDS.
  co_await Tween::Scale(container, 0, CLOSE_SECONDS);
  if (OnClosed) OnClosed();
  Owner().Destroy();
}

void BasePanel::OnCloseClicked() {
  PlaySound("close");
  Tween::Cancel(m_closeBtn);
  Tween::ShakeScale(m_closeBtn, CLOSE_SHAKE_SECONDS, CLOSE_SHAKE);
  Close();
}

void BasePanel::ChangeMask(bool isOpen, bool isShowLoading) {
  m_maskLayer->Owner().SetActive(isOpen);
  if (m_maskLoadingLayer) m_maskLoadingLayer->Owner().SetActive(isShowLoading);
}

void BasePanel::PlaySound(std::string_view clipName) {
  const Ref<SoundSource> source = mAudioSource();
  // A sound under way is not cut off. After a tap on the close control, the "popup" asked for by
  // CloseTowards is therefore dropped while "close" is still sounding.
  if (!source || source->IsPlaying()) return;
  if (const SoundClip old = source->Clip()) old.Unload();
  source->SetClip(SoundClip::Find(clipName));
  source->Play();
}

Ref<UiRect> BasePanel::mRectTransform() const { return GetComponent<UiRect>(); }

Ref<SoundSource> BasePanel::mAudioSource() const { return GetComponent<SoundSource>(); }

}  // namespace commonui
