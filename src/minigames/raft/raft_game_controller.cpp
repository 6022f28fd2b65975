/*
 * Drives the raft ride from frame to frame. Update scrolls the background, LateUpdate eases the
 * speed and sends waves through the spawner, and FixedUpdate pulls in roped obstacles; all three
 * stand still while the game is paused. Waves go on until enough has been spawned and
 * m_activeObstacles is back to zero, when the final diamond appears. Its tap reaches AddCurrency,
 * which raises OnGameCompleted, and the handlers set in Enabled move the player forwards and fade
 * to the next scene.
 */
#include "minigames/raft/raft_game_controller.h"

#include <array>

#include "core/scene_flow/black_fader.h"
#include "core/scene_flow/scene_loader.h"
#include "core/wallet/wallet.h"
#include "engine/physics/body_2d.h"
#include "engine/render/line.h"
#include "minigames/raft/raft_obstacle_spawner.h"
#include "minigames/raft/raft_player.h"
#include "presentation/popups/popup_controller.h"

namespace minigames {
namespace {

using Difficulty = RaftGameDifficulty;

/// Speeds nearer than this count as reached.
constexpr float SPEED_TOLERANCE = 0.02f;
/// How fast the river changes speed, a second.
constexpr float SPEED_CHANGE_RATE = 0.2f;
constexpr int WAVE_SIZE = 3;
constexpr float WIN_FADE_DELAY = 1.5f;
const char* const WIN_PLACE = "Home";

/// The value for a difficulty from Easy to Insane, or the other one for Peaceful and whatever lies beyond Insane.
float ForDifficulty(Difficulty difficulty, const std::array<float, 4>& easyToInsane, float otherwise) {
  const int level = static_cast<int>(difficulty);
  const int easy = static_cast<int>(Difficulty::Easy);
  const int insane = static_cast<int>(Difficulty::Insane);
  // The range check keeps at() from throwing. Medium is 2 and Easy is 1, so Medium takes entry 1,
  // which is 0.7 in WaveInterval.
  return level >= easy && level <= insane ? easyToInsane.at(level - easy) : otherwise;
}

}  // namespace

void BackgroundObject::Describe(Fields<BackgroundObject>& fields) {
  fields.Required("bgObject", &BackgroundObject::bgObject);
  fields.Optional("scrollSpeedMultiplier", &BackgroundObject::scrollSpeedMultiplier);
}

void RaftGameController::Describe(Fields<RaftGameController>& fields) {
  fields.Base<MinigameBase>();
  fields.Required("lrSettings", &RaftGameController::m_lrSettings);
  fields.Required("aboveHookPos", &RaftGameController::m_aboveHookPos);
  fields.Required("belowHookPos", &RaftGameController::m_belowHookPos);
  fields.Required("playerRef", &RaftGameController::m_playerRef);
  fields.Required("spawner", &RaftGameController::m_spawner);
  fields.Required("blackFader", &RaftGameController::m_blackFader);
  fields.Optional("scrollableObjects", &RaftGameController::m_scrollableObjects);
  fields.Optional("defaultGameSpeed", &RaftGameController::m_defaultGameSpeed);
  fields.Optional("obstaclesToComplete", &RaftGameController::m_obstaclesToComplete);
  fields.Optional("currentDifficulty", &RaftGameController::m_currentDifficulty);
  fields.Optional("obstacleCountForDifficulty", &RaftGameController::m_obstacleCountForDifficulty);
}

void RaftGameController::Created() {
  MinigameBase::Created();
  m_lineRendererPositions.clear();
  // One entry is stored for each layer, even when no renderer is found, since ScrollBackground
  // pairs renderers and layers by index.
  for (const BackgroundObject& layer : m_scrollableObjects)
    m_bgRenderers.push_back(layer.bgObject->GetComponent<Renderer>());
  // The current speed stays at 0, so the river starts from rest: at 0.2 a second it nears the
  // default 0.1 in about 0.4 seconds.
  m_targetGameSpeed = m_defaultGameSpeed;
}

void RaftGameController::Enabled() {
  OnGameCompleted.Add(this, &RaftGameController::MoveCharacterFowards);
  OnGameCompleted.Add(this, &RaftGameController::FadeToWinScreen);
}

void RaftGameController::Disabled() {
  OnGameCompleted.Remove(this, &RaftGameController::MoveCharacterFowards);
  OnGameCompleted.Remove(this, &RaftGameController::FadeToWinScreen);
}

void RaftGameController::Started() { ShowQuitButton(); }

void RaftGameController::Pause(bool showPopup) {
  MinigameBase::Pause(showPopup);
  if (m_playerRef) m_playerRef->PauseMoving();
}

void RaftGameController::Unpause() {
  MinigameBase::Unpause();
  if (m_playerRef) m_playerRef->UnpauseMoving();
}

void RaftGameController::Update() {
  // Unlike the climb and the spotting game, the ride takes no back key: it pauses by its own button alone.
  if (!IsPaused()) ScrollBackground();
}

void RaftGameController::ScrollBackground() {
  for (std::size_t index = 0; index < m_bgRenderers.size(); ++index) {
    const Ref<Renderer>& layer = m_bgRenderers[index];
    if (!layer || !layer->material) continue;
    layer->material->offset.x += Time::Delta() * m_currentGameSpeed * m_scrollableObjects[index].scrollSpeedMultiplier;
  }
}

void RaftGameController::LateUpdate() {
  if (!IsPaused() && !m_isSpawningComplete) AdvanceWaves();
}

void RaftGameController::AdvanceWaves() {
  // Easing stops within the tolerance, so the speed may settle up to 0.02 away from its target,
  // and OnGameSpeedChanged is silent until the target moves.
  if (std::abs(m_currentGameSpeed - m_targetGameSpeed) > SPEED_TOLERANCE) {
    m_currentGameSpeed = MoveTowards(m_currentGameSpeed, m_targetGameSpeed, SPEED_CHANGE_RATE * Time::Delta());
    OnGameSpeedChanged.Raise(m_currentGameSpeed);
  }
  RaftObstacleSpawner& spawner = *m_spawner;
  // With 30 to complete, a count of 30 still allows another wave and 31 ends them. The diamond
  // then waits until ObstacleGone has been called for each obstacle counted in a wave; one missed
  // call would hold it back for good.
  if (spawner.spawnedCount > m_obstaclesToComplete) {
    if (m_activeObstacles != 0) return;
    spawner.SpawnFinalDiamond(Bind(this, &RaftGameController::AddCurrency));
    m_isSpawningComplete = true;
    return;
  }
  // With 7 for each level, the ride turns Easy at a count of 8, Medium at 15, Hard at 22 and
  // Insane at 29. At most one level is gained in a frame.
  if (spawner.spawnedCount > m_obstacleCountForDifficulty * m_difficultyLevel) {
    m_currentDifficulty = static_cast<Difficulty>(m_difficultyLevel);
    ++m_difficultyLevel;
  }
  if (spawner.HasSpawnedAll()) {
    const float interval = WaveInterval();
    spawner.SpawnObstacles(WAVE_SIZE, {}, interval, interval);
    // The whole wave is counted at once, not as each obstacle appears, so that the river can't
    // seem empty while a wave is still being spawned.
    m_activeObstacles += WAVE_SIZE;
  }
}

float RaftGameController::WaveInterval() const {
  return ForDifficulty(m_currentDifficulty, {0.9f, 0.7f, 0.5f, 0.3f}, 1.2f);
}

float RaftGameController::SpawnInterval() const {
  return ForDifficulty(m_currentDifficulty, {0.7f, 0.5f, 0.3f, 0.1f}, 1);
}

Vec3 RaftGameController::GetHookPosition(bool above) const {
  return (above ? m_aboveHookPos : m_belowHookPos)->Position();
}

void RaftGameController::HookObstacle(Object& targetObstacle) {
  const Vec3 fixedPoint = GetHookPosition(targetObstacle.Position().y >= 0);
  const Ref<Line> rope = m_lrSettings.Instantiate({.parent = Owner(), .position = fixedPoint});
  rope->points = {fixedPoint, fixedPoint};
  StartRoutine(CatchObstacle(rope, targetObstacle));
}

Routine RaftGameController::CatchObstacle(Ref<Line> rope, Ref<Object> obstacle) {
  Vec3 end = rope->points[0];
  for (float elapsed = 0;; co_await NextFrame()) {
    // What the rope reaches for may go before it is caught, and the rope with it.
    if (!obstacle || !rope) {
      if (rope) rope->Owner().Destroy();
      co_return;
    }
    const Vec3 target = obstacle->Position();
    const Vec3 gap = target - end;
    // The squared distance is compared with 0.5, so the rope catches from about 0.71 units away.
    if (glm::dot(gap, gap) <= HOOK_GRAB_DISTANCE) break;
    elapsed += Time::Delta();
    // The step starts from the rope's present end and takes a growing share of the remaining gap,
    // half of it in one frame at 1 second, so the rope follows an obstacle that moves and closes
    // on it ever harder.
    end = Lerp(end, target, elapsed / TIME_TO_REACH_OBSTACLE);
    rope->points[1] = end;
  }
  SetLineRendererPositions(rope, obstacle->GetComponent<Body2D>());
}

void RaftGameController::SetLineRendererPositions(Ref<Line> rope, Ref<Body2D> body) {
  m_lineRendererPositions[rope] = body;
}

void RaftGameController::FixedUpdate() {
  if (IsPaused()) return;
  for (auto pair = m_lineRendererPositions.begin(); pair != m_lineRendererPositions.end(); ++pair) {
    const auto& [rope, body] = *pair;
    if (!body || !rope) {
      if (rope) rope->Owner().Destroy();
      // Erasing invalidates the iterator, so the loop stops here and the ropes after this one wait
      // for the next step.
      m_lineRendererPositions.erase(pair);
      break;
    }
    const Vec2 place = body->Position();
    rope->points[1] = Vec3(place, rope->points[1].z);
    // Each step covers the same share of the distance left, so the pull is strong at first and
    // weakens near the hook.
    body->MovePosition(Lerp(place, Vec2(rope->points[0]), Time::STEP));
  }
}

void RaftGameController::AddPlayerHealth(int count) {
  if (m_playerRef) m_playerRef->ApplyHealthChanges(count);
}

void RaftGameController::ChangeGameSpeedTemp(float speedMultiplier, float timeToSet) {
  if (speedMultiplier == 0) return;
  m_temporaryGameSpeedTimer = timeToSet;
  StartRoutine(TemporaryGameSpeed(speedMultiplier));
}

Routine RaftGameController::TemporaryGameSpeed(float speedMultiplier) {
  // The multiplier works on the default speed, not the current one, so changes do not compound:
  // 0.1 with a multiplier of 2 gives 0.2 however fast the river runs.
  m_targetGameSpeed = m_defaultGameSpeed * speedMultiplier;
  for (; m_temporaryGameSpeedTimer > 0; co_await NextFrame()) m_temporaryGameSpeedTimer -= Time::Delta();
  m_targetGameSpeed = m_defaultGameSpeed;
}

void RaftGameController::AddCurrency() {
  if (const auto wallet = core::Wallet::Instance()) wallet->AddDiamonds(1);
  // Raised even without a wallet, so the ride can still be completed.
  OnGameCompleted.Raise();
}

void RaftGameController::LoseGame() {
  Pause(false);
  presentation::PopupController::ShowPopupLose({}, {});
}

void RaftGameController::MoveCharacterFowards() {
  if (m_playerRef) m_playerRef->MoveForwards();
}

void RaftGameController::FadeToWinScreen() {
  HideQuitButton();
  StartRoutine(CountToFade());
}

Routine RaftGameController::CountToFade() {
  for (float elapsed = 0; elapsed < WIN_FADE_DELAY - Time::TOLERANCE; co_await NextFrame()) elapsed += Time::Delta();
  FadeToBlack(true);
}

void RaftGameController::FadeToBlack(bool success) {
  // The offsets are put back only when the fade has finished, so the jump in the background is not
  // seen.
  m_blackFader->OnFadeFinished.Add(this, &RaftGameController::ResetTextureOffset);
  m_blackFader->FadeToBlack();
  m_blackFader->OnFadeFinished.Add(
      this, success ? &RaftGameController::FadeToWinPlace : &RaftGameController::FadeBackToStart);
}

void RaftGameController::ResetTextureOffset() {
  for (const Ref<Renderer>& layer : m_bgRenderers) {
    if (layer && layer->material) layer->material->offset = Vec2(0);
  }
}

void RaftGameController::FadeToWinPlace() { core::SceneLoader::LoadSceneSimple(WIN_PLACE); }

void RaftGameController::FadeBackToStart() {
  // Reloading is the fallback for when no loaded scene could be closed.
  if (!core::SceneLoader::TryCloseLoadedScene({}, true)) core::SceneLoader::ReloadCurrentScene(true);
}

}  // namespace minigames
