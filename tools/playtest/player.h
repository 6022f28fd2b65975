#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/base/date_time.h"
#include "engine/render/window_event.h"
#include "platform/platform_settings.h"
#include "playtest/sight.h"

namespace engine {
class WindowHost;
}

namespace playtest {

/// A command could not be carried out, or the game logged an exception.
struct PlayFailure : std::runtime_error {
  using runtime_error::runtime_error;
};

/// The game quit by itself; there is nothing more to play.
struct GameQuit {};

/// Where to press: a pixel from the top left, or the middle of an object as it stands now.
struct Target {
  Target(Vec2 where) : pixel(where) {}
  Target(const Object& object) : pixel(PixelOf(object)) {}
  /// An object's name as FindObject takes it, or "X,Y".
  Target(std::string_view text);
  Target(const char* text) : Target(std::string_view(text)) {}
  Target(const std::string& text) : Target(std::string_view(text)) {}

  Vec2 pixel;
};

struct PlayOptions {
  app::GameOptions game;
  DateTime now = *DateTime::Parse("06/15/2026 10:00:00");
  /// Where to go straight from the menu. Skipping the tutorial also takes the calendar's first day, which is its own.
  std::string scene;
  bool usesTestAssets = false;
  /// Starts no game: there is only the screen, which is cleared when drawn. The least that any program drawing with
  /// OpenGL costs, to weigh the game's own start against.
  bool isEmpty = false;
  bool usesWindow = false;
  /// Whether to print each event as it happens.
  bool printsEvents = false;
  /// When set, a shot goes into this folder every `filmEvery` seconds of game time, numbered in order.
  std::string filmFolder;
  float filmEvery = 3;
  /// Whether to keep them for Events and CountEvents. A script only prints them, and over a long one they add up.
  bool keepsEvents = true;
};

/// Starts the game and plays it as a child would: with one finger, the phone's keys and the clock. It changes the game
/// in no other way. A process can have only one, ever.
class Player final : public Entity {
 public:
  static constexpr float PATIENCE = 60;

  explicit Player(const PlayOptions& options);
  ~Player() override;

  /// After each frame, with when it began and the main thread's processor time in it; for drawing it.
  std::function<void(std::chrono::steady_clock::time_point began, double logicMs)> OnStepped;

  /// One frame. In the background only the clock moves.
  void Step();
  void Wait(float seconds);
  /// Fails, saying what it waited for, when the condition does not come true in time.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience = PATIENCE);
  void WaitForScene(std::string_view name);
  void WaitUntilShown(std::string_view object);
  void WaitUntilGone(std::string_view object);

  void Tap(Target target);
  void Hold(Target target, float seconds);
  void Drag(Target from, Target to);
  /// The pieces of a gesture.
  void Press(Target target);
  void MoveTo(Target target, float seconds);
  void Release();

  /// "Escape" or "Menu".
  void PressKey(const std::string& key);
  void MoveClock(double seconds);
  void Pause();
  void Resume();
  /// How the next rewarded videos end.
  void SetVideoOutcome(platform::VideoOutcome outcome);
  /// As closing the window does.
  void Close();

  void Shoot(const std::string& pngFile);
  void Listen(const std::string& wavFile, float seconds);

  /// What has happened so far, a line each and without the times: "scene Intro", "sound TitleScreen".
  const std::vector<std::string>& Events() const { return m_events; }
  int CountEvents(std::string_view beginning) const;
  std::uint64_t Seed() const { return m_options.game.seed; }

 private:
  void WatchGame();
  void Note(std::string event);
  void Touch(WindowEvent::Kind kind, Vec2 pixel);
  void FailOnException() const;
  void Film();

  PlayOptions m_options;
  std::unique_ptr<WindowHost> m_window;
  std::vector<std::string> m_events;
  std::string m_firstException;
  Vec2 m_finger{0};
  bool m_isClosed = false;
  float m_nextFilmTime = 0;
  int m_filmedShots = 0;
};

}  // namespace playtest
