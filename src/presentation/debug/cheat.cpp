/*
 * Watches for taps at the left and right screen edges and toggles debug mode or the HUD when they
 * complete a pattern. Update collects taps and expires them, Tapped matches them against both
 * patterns, and the toggle reports through Confirm, which fades its message out.
 */
#include "presentation/debug/cheat.h"

#include "core/foundation/config.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "presentation/hud/ui.h"
#include "presentation/hud/ui_buttons_controller.h"

namespace presentation {

using core::Config;

namespace {

/// The width of each edge, as a share of the screen's.
constexpr float EDGE_WIDTH = 0.1f;
constexpr float TIMEOUT_INTERVAL = 1;
// By frame, not by time: a message lasts about 100 frames.
constexpr float FADE_PER_FRAME = 0.01f;

}  // namespace

void Cheat::Created() { m_text = GetComponentInChildren<Label>(); }

void Cheat::Update() {
  if (Input::WasPointerPressed()) {
    const float across = Input::PointerPosition().x / Screen::Size().x;
    if (across < EDGE_WIDTH) Tapped(Edge::Left);
    if (across > 1 - EDGE_WIDTH) Tapped(Edge::Right);
  }
  if (m_input.empty()) return;
  m_timeoutTimer -= Time::Delta();
  if (m_timeoutTimer < 0) m_input.clear();
}

void Cheat::Tapped(Edge edge) {
  m_input.push_back(edge);
  const auto begins = [this](const Pattern& pattern) {
    return m_input.size() <= pattern.size() && std::equal(m_input.begin(), m_input.end(), pattern.begin());
  };
  const bool isDebugMode = begins(DEBUG_MODE_PATTERN);
  // A wrong tap stays in m_input and does not renew the timer, so nothing matches until Update
  // clears the sequence.
  if (!isDebugMode && !begins(HIDE_UI_PATTERN)) return;
  m_timeoutTimer = TIMEOUT_INTERVAL;
  // This one length serves both patterns, so they have to be equally long.
  if (m_input.size() < DEBUG_MODE_PATTERN.size()) return;
  m_input.clear();
  isDebugMode ? ToggleDebugMode() : ToggleHud();
}

void Cheat::ToggleDebugMode() {
  Config::DEBUG = !Config::DEBUG;
  Confirm("Cheat", Config::DEBUG);
}

void Cheat::ToggleHud() {
  const bool show = UI::IsDisabled();
  if (show) {
    UI::ShowStrictlyImmediately();
    UIButtonsController::EnableButtonsStrictly();
  } else {
    UI::HideStrictlyImmediately();
    UIButtonsController::DisableButtonsStrictly();
  }
  Confirm("UI", show);
}

void Cheat::Confirm(std::string_view subject, bool isOn) {
  // Without a label the toggle still takes effect, silently.
  if (!m_text) return;
  m_text->text = fmt::format("{} {}...", subject, isOn ? "enabled" : "disabled");
  // Two fades at once would dim the text twice as fast.
  m_fade.Stop();
  m_fade = StartRoutine(FadeMessage());
}

Routine Cheat::FadeMessage() {
  for (m_text->color.a = 1; m_text->color.a > 0;) {
    co_await NextFrame();
    m_text->color.a = std::max(m_text->color.a - FADE_PER_FRAME, 0.0f);
  }
}

}  // namespace presentation
