#include "core/scene_flow/black_fader.h"

#include "engine/ui/canvas_group.h"

namespace core {
namespace {

/// An alpha this near its goal ends the fade.
constexpr float ERR = 0.02f;

}  // namespace

void BlackFader::Enabled() {
  m_fadeCanvasGroup = GetComponent<CanvasGroup>();
  FadeFromBlack();
}

void BlackFader::FadeToBlack(bool fadeFromBlackOnFinish, float duration) {
  if (fadeFromBlackOnFinish) OnFadeFinished.Add(this, &BlackFader::FadeFromBlack);
  StartRoutine(Fade(0, 1, duration));
}

void BlackFader::FadeFromBlack() { StartRoutine(Fade(1, 0, Config::FADE_DURATION)); }

Routine BlackFader::Fade(float startAlpha, float endAlpha, float duration) {
  // Each fade goes by the alpha that it wrote itself, or two opposite ones would keep each other going for ever.
  float alpha = startAlpha;
  for (float timer = 0; std::abs(alpha - endAlpha) > ERR;) {
    timer += Time::Delta();
    alpha = m_fadeCanvasGroup->alpha = Lerp(startAlpha, endAlpha, timer / duration);
    co_await NextFrame();
  }
  m_fadeCanvasGroup->alpha = endAlpha;
  OnFadeFinished.Raise();
  OnFadeFinished.Clear();
}

}  // namespace core
