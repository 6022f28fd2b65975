/*
 * Turns a button's action or the Escape key into one closing result: Accept, Dismiss and
 * KeyPressed all end in Close, which destroys the window and raises OnClosed.
 */
#include "platform/dialogs/dialog.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace platform {

namespace {

constexpr float POP_FROM_SCALE = 0.7f;
constexpr float POP_TIME = 0.25f;

}  // namespace

void Dialog::Describe(Fields<Dialog>& fields) {
  fields.Required("panel", &Dialog::m_panel);
  fields.Optional("title", &Dialog::m_title);
  fields.Optional("message", &Dialog::m_message);
  fields.Action("Accept", &Dialog::Accept);
  fields.Action("Dismiss", &Dialog::Dismiss);
}

void Dialog::SetTitle(std::string title) { m_title->text = std::move(title); }

void Dialog::SetMessage(std::string message) { m_message->text = std::move(message); }

void Dialog::Created() {
  Input::OnModalKey.Add(this, &Dialog::KeyPressed);
  m_panel->SetLocalScale(POP_FROM_SCALE);
  Tween::Scale(m_panel, 1, POP_TIME).Ease(Ease::OutBack);
}

void Dialog::KeyPressed(Key key) {
  // With several windows open, only the current modal one answers Escape.
  if (key == Key::Escape && Input::Modal() == &Owner()) Dismiss();
}

// Raises OnClosed at most once, since a second call finds the window already being destroyed.
// Destroy only marks it, so the event can still be raised.
void Dialog::Close(bool wasAccepted) {
  if (IsBeingDestroyed()) return;
  Owner().Destroy();
  OnClosed.Raise(wasAccepted);
}

}  // namespace platform
