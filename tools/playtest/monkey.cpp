/*
 * Picks random acts by weight and carries them out through the Player. Before each act and after
 * the last, Play answers an open quit question with "no", so that the game is still running for
 * whatever comes next.
 */
#include "playtest/monkey.h"

#include "engine/input/pointer_handlers.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace playtest {
namespace {

constexpr float LONGEST_HOLD = 1.5f;
constexpr float LONGEST_WAIT = 2;
constexpr float LONGEST_PAUSE = 120;
// Jumps range from one day back to two days ahead.
constexpr float LONGEST_CLOCK_JUMP = 2 * DateTime::SECONDS_PER_DAY;
constexpr std::string_view QUIT_QUESTION = "QuitQuestion";
constexpr std::string_view NO_BUTTON = "NoButton";

std::vector<Vec2> TouchablePixels() {
  std::vector<Vec2> pixels;
  for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
    const bool answers = component.As<ClickHandler>() || component.As<PressHandler>() || component.As<DragHandler>();
    if (!answers || !IsShown(component->Owner())) continue;
    const std::optional<Rect> rect = ScreenRectOf(component->Owner());
    // A centre off the screen is left out, since touching it would throw.
    if (rect && IsOnScreen(rect->Center())) pixels.push_back(rect->Center());
  }
  return pixels;
}

}  // namespace

void Monkey::Play(int count) {
  for (int i = 0; i < count; ++i) {
    DeclineToQuit();
    Act();
  }
  DeclineToQuit();
}

void Monkey::Act() {
  const std::pair<int, Callback> weightedActs[] = {
      {55, [&] { m_player.Tap(Aim()); }},
      {8, [&] { m_player.Hold(Aim(), m_random.Range(0.0f, LONGEST_HOLD)); }},
      {14, [&] { m_player.Drag(Aim(), Aim()); }},
      {18, [&] { m_player.Wait(m_random.Range(0.0f, LONGEST_WAIT)); }},
      {1, [&] { m_player.PressKey(m_random.Chance(0.5f) ? "Escape" : "Menu"); }},
      {2, [&] { m_player.MoveClock(m_random.Range(-LONGEST_CLOCK_JUMP / 2, LONGEST_CLOCK_JUMP)); }},
      {2,
       [&] {
         m_player.Pause();
         m_player.Wait(m_random.Range(0.0f, LONGEST_PAUSE));
         m_player.Resume();
       }},
  };
  // The weights add up to 100. A draw of 60 leaves 5 after the tap's 55, and the hold's 8 brings
  // that below zero, so the monkey holds.
  int percent = m_random.Range(0, 100);
  for (const auto& [weight, act] : weightedActs) {
    if ((percent -= weight) < 0) return act();
  }
}

Vec2 Monkey::Aim() {
  if (m_random.Chance(0.5f)) {
    if (const std::vector<Vec2> pixels = TouchablePixels(); !pixels.empty()) return m_random.Pick(pixels);
  }
  // Also serves when nothing touchable is found. Less one, a width of 1280 gives 1279, the last
  // pixel.
  return Vec2{m_random.Value(), m_random.Value()} * (Screen::Size() - 1.0f);
}

void Monkey::DeclineToQuit() {
  // The tap is part of the condition, so it is repeated until the question is gone. With no
  // question open, no frame passes.
  m_player.WaitUntil("the quit question to close", [&] {
    if (Object::Find(QUIT_QUESTION) && IsShown(NO_BUTTON)) m_player.Tap(NO_BUTTON);
    return !Object::Find(QUIT_QUESTION);
  });
}

}  // namespace playtest
