#include "engine/base/application.h"

#include <atomic>
#include <csignal>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

bool isQuitRequested = false;
/// All that a signal handler may safely do is set a flag; the loop then closes as it does for the window.
volatile std::sig_atomic_t isQuitSignalled = 0;
bool isInBackground = false;
bool hasFocus = true;
std::atomic<bool> isKeptAwake = false;

}  // namespace

std::string_view Application::Version() { return WUFFET_VERSION; }

void Application::Quit() { isQuitRequested = true; }

bool Application::IsQuitRequested() { return isQuitRequested || isQuitSignalled != 0; }

void Application::QuitOnSignals() {
  struct sigaction action {};
  // A second signal changes nothing: a session that ends may send a hangup and then a termination, and either
  // ending the game at once would lose what closing saves.
  action.sa_handler = [](int) { isQuitSignalled = 1; };
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  // A write past the file-size limit then fails as one to a full disk does, which the saves survive; the signal's
  // default would end the game in the middle of a write.
  action.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &action, nullptr);
}

bool Application::IsPaused() { return isInBackground; }

void Application::KeepAwake() { isKeptAwake = true; }

bool Application::IsKeptAwake() { return isKeptAwake; }

void Application::SetPaused(bool isPaused) {
  if (std::exchange(isInBackground, isPaused) == isPaused) return;
  OnPauseChanging.Raise(isPaused);
  OnPauseChanged.Raise(isPaused);
}

void Application::SetFocused(bool isFocused) {
  if (std::exchange(hasFocus, isFocused) != isFocused) OnFocusChanged.Raise(isFocused);
}

void Application::Close() {
  SetPaused(true);
  OnClosing.Raise();
  OnClosed.Raise();
  Log::Flush();
}

}  // namespace engine
