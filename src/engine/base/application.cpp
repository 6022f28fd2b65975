#include "engine/base/application.h"

#include <atomic>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

bool isQuitRequested = false;
bool isInBackground = false;
bool hasFocus = true;
std::atomic<bool> isKeptAwake = false;

}  // namespace

std::string_view Application::Version() { return WUFFET_VERSION; }

void Application::Quit() { isQuitRequested = true; }

bool Application::IsQuitRequested() { return isQuitRequested; }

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
