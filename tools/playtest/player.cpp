#include "playtest/player.h"

#include <cstdio>
#include <ctime>

#include "core/saves/game_data.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_recorder.h"
#include "engine/base/application.h"
#include "engine/base/loop.h"
#include "engine/base/wall_clock.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/runtime/window_host.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/storage/json_mapping.h"
#include "engine/storage/preferences.h"
#include "engine/storage/safe_file.h"
#include "home/babies/baby_wuffet.h"
#include "platform/desktop_layer.h"
#include "world/character/character.h"

namespace playtest {
namespace {

constexpr float TAP_TIME = 0.08f;
constexpr float DRAG_TIME = 0.4f;
/// A finger rests at both ends of a drag, so that it neither misses what it picks up nor flings it.
constexpr float DRAG_REST = 0.15f;
/// One frame shows the release, and the next what came of it.
constexpr float AFTER_RELEASE = 2 * Time::STEP;

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

int FramesIn(float seconds) {
  return static_cast<int>(std::ceil((seconds - Time::TOLERANCE) * Time::FRAMES_PER_SECOND));
}

/// What closing saves of the creature's place, as the note of a quit gives it: its scene and position, unless it has
/// none to save, being absent, put away or on its way to another scene.
std::string SavedPlace() {
  const auto character = world::Character::Instance();
  if (!character || !character->Owner().IsActive() || world::CharacterTravel::IsInTransition()) return {};
  const Vec3 at = character->Position();
  return fmt::format(" in {} at {:.3f} {:.3f} {:.3f}", Scenes::Active().Name(), at.x, at.y, at.z);
}

}  // namespace

Target::Target(std::string_view text) {
  char rest = 0;
  if (std::sscanf(std::string(text).c_str(), "%f,%f%c", &pixel.x, &pixel.y, &rest) == 2) return;
  const Ref<Object> object = FindObject(text);
  if (!object) throw PlayFailure(fmt::format("there is no active '{}'", text));
  pixel = PixelOf(*object);
}

Player::Player(const PlayOptions& options) : m_options(options) {
  WatchGame();
  WallClock::Simulate(options.now);
  if (options.isEmpty) {
    // Drawing nothing still needs to know its shaders' names.
    Assets::MountFolder(Folders::Packaged());
    Screen::SetSize(options.game.width, options.game.height);
    return;
  }
  app::StartGame(options.game);
  if (options.usesTestAssets) Assets::MountFolder(Assets::ProgramFolder() / "test-data");
  if (options.usesWindow) m_window = std::make_unique<WindowHost>(app::GAME_TITLE, false);
  if (options.scene.empty()) return;

  if (!Scenes::Exists(options.scene)) throw PlayFailure(fmt::format("there is no scene '{}'", options.scene));
  WaitForScene(app::MENU_SCENE);
  // As if the tutorial had been played today, so that a new save's calendar does not cover the scene and Play leads
  // back to the islands. The tutorial's own test grounds leave the first run unfinished.
  const auto calendar = core::GameData::GetDailyBonusData();
  const bool takesTheDay = options.scene != app::MENU_SCENE && options.scene != "Tutorial";
  if (takesTheDay && calendar->UpcomingIndex() == 0) calendar->TakeDailyBonus();
  if (takesTheDay && !options.scene.starts_with("Tutorial") && !core::GameData::IsTutorialCompleted()) {
    core::GameData::SetTutorialCompleted(true);
    core::GameData::SaveAchievements();
  }
  if (Scenes::Active().Name() != options.scene) Scenes::Load(options.scene);
  WaitForScene(options.scene);
}

Player::~Player() = default;

void Player::WatchGame() {
  Scenes::OnLoaded.Add(this, [this](Scene& scene, LoadMode) { Note("scene " + scene.Name()); });
  Audio::OnStarted.Add(this, [this](const SoundClip& clip) { Note(fmt::format("sound {}", clip.Name())); });
  platform::DesktopLayer::OnRequest.Add(
      this, [this](int action, const std::string& param) { Note(fmt::format("platform {} \"{}\"", action, param)); });
  Log::OnEntry.Add(this, [this](const LogEntry& entry) {
    const std::string text = entry.where.empty() ? entry.text : fmt::format("{} (in {})", entry.text, entry.where);
    Note(fmt::format("log {} {}", Log::NameOf(entry.level), text));
    if (entry.level == LogLevel::Exception && m_firstException.empty()) m_firstException = text;
  });
}

void Player::Note(std::string event) {
  if (m_options.printsEvents) fmt::print("{:.2f} {}\n", Time::Now(), event);
  if (m_options.keepsEvents) m_events.push_back(std::move(event));
}

int Player::CountEvents(std::string_view beginning) const {
  return static_cast<int>(std::count_if(m_events.begin(), m_events.end(),
                                        [&](const std::string& event) { return event.starts_with(beginning); }));
}

void Player::FailOnException() const {
  if (!m_firstException.empty()) throw PlayFailure("the game logged an exception: " + m_firstException);
}

void Player::Step() {
  const auto began = std::chrono::steady_clock::now();
  const auto logicBefore = ThreadMilliseconds();
  if (Application::IsPaused()) {
    Time::AddTimeAway(Time::STEP);
  } else if (m_window) {
    m_window->Step();
  } else {
    Loop::Step();
  }
  if (OnStepped) OnStepped(began, ThreadMilliseconds() - logicBefore);
  FailOnException();
  Film();
  if (!Application::IsQuitRequested()) return;
  const std::string place = SavedPlace();
  Note("quit" + place);
  // What closing saves as the game holds it: with the creature's place the rest of its record and the wallet, the
  // home with its babies when one is out, and always the preferences. Nothing runs between this and the close, and a
  // creature or a baby in a scene means that the records are loaded already, so noting them reads no file.
  if (!place.empty()) {
    using core::GameData;
    const auto record = [](const auto& part) {
      return MapToJson(TypeOf<std::decay_t<decltype(part)>>(), &part, JsonAbsence::Zeros);
    };
    Note("quit holding character " + Json(Json::Object{{"carryingItemsData", record(*GameData::GetCarryingItemsData())},
                                                       {"dressUpData", record(*GameData::GetDressUpData())},
                                                       {"dailyBonusData", record(*GameData::GetDailyBonusData())}})
                                         .ToText());
    Note("quit holding wallet " + ToJson(*GameData::GetWalletData()));
  }
  if (!Scenes::FindComponents<home::BabyWuffet>().empty()) {
    Note("quit holding home " + ToJson(core::GameData::GetHomeIslandData()));
  }
  Note("quit holding preferences " + Preferences::ToText());
  throw GameQuit();
}

void Player::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience) {
  for (int frames = FramesIn(patience); !condition(); --frames) {
    if (frames == 0) throw PlayFailure(fmt::format("waited {} s in vain for {}", patience, what));
    Step();
  }
}

void Player::WaitForScene(std::string_view name) {
  WaitUntil(fmt::format("the scene '{}'", name), [name] { return Scenes::Active().Name() == name; });
}

void Player::WaitUntilShown(std::string_view object) {
  WaitUntil(fmt::format("'{}' to show", object), [object] { return IsShown(object); });
}

void Player::WaitUntilGone(std::string_view object) {
  WaitUntil(fmt::format("'{}' to go", object), [object] { return !IsShown(object); });
}

void Player::Tap(Target target) { Hold(target, TAP_TIME); }

void Player::Hold(Target target, float seconds) {
  Press(target);
  Wait(seconds - Time::STEP);
  Release();
}

void Player::Drag(Target from, Target to) {
  Press(from);
  Wait(DRAG_REST);
  MoveTo(to, DRAG_TIME);
  Wait(DRAG_REST);
  Release();
}

void Player::Press(Target target) {
  Touch(WindowEvent::Kind::TouchDown, target.pixel);
  Step();
}

void Player::MoveTo(Target target, float seconds) {
  for (int frames = std::max(FramesIn(seconds), 1); frames > 0; --frames) {
    Touch(WindowEvent::Kind::TouchMove, Lerp(m_finger, target.pixel, 1.0f / static_cast<float>(frames)));
    Step();
  }
}

void Player::Release() {
  Touch(WindowEvent::Kind::TouchUp, m_finger);
  Wait(AFTER_RELEASE);
}

void Player::Touch(WindowEvent::Kind kind, Vec2 pixel) {
  if (!IsOnScreen(pixel)) throw PlayFailure(fmt::format("{:.0f},{:.0f} is off the screen", pixel.x, pixel.y));
  m_finger = pixel;
  if (!Application::IsPaused()) Input::Inject({.kind = kind, .position = FlipVertically(pixel)});
}

void Player::PressKey(const std::string& key) {
  if (Application::IsPaused()) return;
  Input::Inject({.kind = WindowEvent::Kind::KeyDown, .text = key});
  Wait(TAP_TIME);
  Input::Inject({.kind = WindowEvent::Kind::KeyUp, .text = key});
  Wait(AFTER_RELEASE);
}

void Player::MoveClock(double seconds) { WallClock::Simulate(WallClock::Now().AddSeconds(seconds)); }

void Player::Pause() {
  Application::SetPaused(true);
  FailOnException();
}

void Player::Resume() {
  Application::SetPaused(false);
  FailOnException();
}

void Player::SetVideoOutcome(platform::VideoOutcome outcome) {
  platform::DesktopLayer::Instance()->settings.video = outcome;
}

void Player::Close() {
  if (!std::exchange(m_isClosed, true)) Application::Close();
  FailOnException();
}

void Player::Shoot(const std::string& pngFile) {
  if (Time::Frame() == 0) Step();
  SafeFile::WriteOrThrow(std::filesystem::absolute(pngFile), Rendering::Screenshot().EncodePng());
  FailOnException();
}

void Player::Film() {
  if (m_options.filmFolder.empty() || Application::IsPaused() || Time::Now() < m_nextFilmTime) return;
  m_nextFilmTime = Time::Now() + m_options.filmEvery;
  Shoot(fmt::format("{}/{:04d}.png", m_options.filmFolder, m_filmedShots++));
}

void Player::Listen(const std::string& wavFile, float seconds) {
  SoundRecorder recorder;
  Wait(seconds);
  recorder.SaveWav(wavFile);
}

}  // namespace playtest
