/*
 * Scales the board in and out, and reports the end of scaling out to the popup, which then
 * destroys itself.
 */
#include "presentation/popups/popup_get_diamonds_board.h"

#include "engine/tween/tween.h"

namespace presentation {

void PopupGetDiamondsBoard::Initialize(float duration) {
  m_duration = duration;
  Owner().SetLocalScale(0);
}

void PopupGetDiamondsBoard::Show() { Tween::Scale(this, 1, m_duration).Ease(Ease::OutBack); }

void PopupGetDiamondsBoard::Hide(Callback onClosed) {
  m_onClosed = std::move(onClosed);
  Tween::Scale(this, 0, m_duration).Ease(Ease::InBack).Then(this, [this] {
    // Emptied before the call, so that it cannot run twice.
    if (const Callback closed = std::exchange(m_onClosed, {})) closed();
  });
}

}  // namespace presentation
