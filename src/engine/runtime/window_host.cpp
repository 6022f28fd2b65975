/*
 * Turns real time into fixed steps by keeping an account of seconds owed. ReadClock adds the time
 * that passed, and each Loop::Step takes one Time::STEP off. Drawing waits until less than DUE is
 * owed, the limit of steps is reached or the first frame has run.
 */
#include "engine/runtime/window_host.h"

#include <thread>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/loop.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/render/window.h"

namespace engine {
namespace {

/// A machine that falls further behind than this plays in slow motion instead of never drawing.
constexpr int MAX_STEPS_PER_DRAWING = 8;
/// A frame may run a little early. Otherwise a 60 Hz display would jitter between showing none and two.
constexpr float DUE = Time::STEP * 0.75f;
// Each wait ends after at most this many seconds, so that a request to quit is noticed.
constexpr float MINIMISED_WAIT = 1;

}  // namespace

WindowHost::WindowHost(const std::string& title, bool isFullscreen) {
  Window::Open(title, isFullscreen);
  m_lastReading = Clock::now();
  // One step is owed from the start, so the first Step does not sleep.
  m_secondsOwed = Time::STEP;
}

void WindowHost::Run() {
  while (!Application::IsQuitRequested()) Step();
}

void WindowHost::Step() {
  ReadClock();
  if (m_secondsOwed < DUE) std::this_thread::sleep_for(std::chrono::duration<float>(Time::STEP - m_secondsOwed));
  HandleEvents(0);
  SleepWhileMinimised();
  if (Application::IsQuitRequested()) return;

  Loop::Step();
  m_secondsOwed -= Time::STEP;
  ++m_stepsSinceDrawing;
  // Read again so that the time the step itself took counts as owed.
  ReadClock();
  const bool isFirstFrame = Time::Frame() == 1;
  // With 2.5 steps owed, the first leaves 1.5 and returns undrawn; the second leaves 0.5, below
  // 0.75, and draws (leaving aside the time that stepping takes).
  if (m_secondsOwed >= DUE && m_stepsSinceDrawing < MAX_STEPS_PER_DRAWING && !isFirstFrame) return;
  // Drops the backlog beyond DUE, which is what turns a lasting delay into slow motion.
  m_secondsOwed = std::min(m_secondsOwed, DUE);
  m_stepsSinceDrawing = 0;
  if (!Window::IsMinimised()) RunGuarded("drawing", Rendering::DrawFrame);
}

void WindowHost::HandleEvents(float waitSeconds) {
  for (const WindowEvent& event : Window::TakeEvents(waitSeconds)) {
    if (event.kind == WindowEvent::Kind::Closed) Application::Quit();
    Input::Inject(event);
  }
}

void WindowHost::SleepWhileMinimised() {
  // Kept awake, the game goes on stepping while minimised, but Step does not draw it.
  if (Application::IsKeptAwake()) return Application::SetPaused(Window::IsMinimised());
  if (!Window::IsMinimised()) return;
  Application::SetPaused(true);
  while (Window::IsMinimised() && !Application::IsQuitRequested()) HandleEvents(MINIMISED_WAIT);
  // The time away is not owed, or the game would race to catch up; it is reported to Time instead.
  m_secondsOwed = 0;
  const Clock::time_point now = Clock::now();
  Time::AddTimeAway(std::chrono::duration<double>(now - std::exchange(m_lastReading, now)).count());
  if (!Application::IsQuitRequested()) Application::SetPaused(false);
}

void WindowHost::ReadClock() {
  const Clock::time_point now = Clock::now();
  m_secondsOwed += std::chrono::duration<float>(now - std::exchange(m_lastReading, now)).count();
}

}  // namespace engine
