/*
 * Runs the spot game round by round: it fills the floors with walkers, some of them carrying the
 * wanted items, and reacts to clicks through the walkers' events. Collecting all items advances
 * the round index, sends the walkers off, and awards a diamond whose collection prepares the next
 * round or the win. Wrong clicks change the lives, and running out leads to a popup from which
 * play can continue. The outcome leaves through the static fields of SpotCorrectData, which the
 * playhouse on the island polls.
 */
#include "minigames/spot/spot_correct_controller.h"

#include <numeric>

#include "appshell/ads/ad_utils.h"
#include "core/foundation/list_extensions.h"
#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/pointer_raycaster_2d.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "minigames/spot/platforms_distributor.h"
#include "minigames/spot/spot_correct_data.h"
#include "minigames/spot/spot_correct_diamond_award.h"
#include "minigames/spot/spot_correct_level_text.h"
#include "minigames/spot/spot_correct_theme.h"
#include "minigames/spot/spot_enemy.h"
#include "minigames/spot/spot_items.h"
#include "presentation/popups/popup_controller.h"
#include "presentation/tweens/tween_animator.h"
#include "presentation/widgets/screen_shake.h"

namespace minigames {

using core::MinigameSounds;
using core::SoundInterface;
using presentation::PopupController;
using presentation::ScreenShake;

namespace {

// Handed to PerformTween on both curtains. OPEN is 0 and CLOSE is 1, so reordering them changes
// which tween is asked for.
enum CurtainPreset { OPEN, CLOSE };

}  // namespace

void SpotCorrectController::Describe(Fields<SpotCorrectController>& fields) {
  fields.Base<MinigameBase>();
  fields.Optional("maxLives", &SpotCorrectController::m_maxLives);
  fields.Required("rounds", &SpotCorrectController::m_rounds);
  fields.Required("platformsDistributor", &SpotCorrectController::m_platformsDistributor);
  fields.Required("rightCurtains", &SpotCorrectController::m_rightCurtains);
  fields.Required("leftCurtains", &SpotCorrectController::m_leftCurtains);
  fields.Optional("raycaster", &SpotCorrectController::m_raycaster);
  fields.Required("spotItems", &SpotCorrectController::m_spotItems);
  fields.Required("levelText", &SpotCorrectController::m_levelText);
  fields.Required("enemyTemplates", &SpotCorrectController::m_enemyTemplates);
  fields.Optional("wrongClickParticles", &SpotCorrectController::m_wrongClickParticles);
  fields.Optional("correctClickParticles", &SpotCorrectController::m_correctClickParticles);
  fields.Required("diamondAward", &SpotCorrectController::m_diamondAward);
  fields.Action("BeginWalking", &SpotCorrectController::BeginWalking);
}

Ref<SpotCorrectController> SpotCorrectController::GetInstance() {
  return MinigameBase::Instance().As<SpotCorrectController>();
}

void SpotCorrectController::Enabled() {
  m_spotItems->OnAllItemsCollected.Add(this, &SpotCorrectController::OnAllItemsCollected);
}

void SpotCorrectController::Disabled() {
  m_spotItems->OnAllItemsCollected.Remove(this, &SpotCorrectController::OnAllItemsCollected);
}

void SpotCorrectController::Started() {
  m_currentLives = m_maxLives;
  // Remembered here because BeginWalking writes this mask back to the raycaster each time walking
  // starts.
  if (m_raycaster) m_defaultEventMask = m_raycaster->eventMask;
  SpotCorrectData::inProgress = true;
  for (const Ref<Object>& root : Owner().GetScene()->Roots()) {
    // The assignment inside the condition is intended: the search stops at the first root that
    // holds a theme. If none does, m_theme stays null, which is why its uses check it first.
    if ((m_theme = root->GetComponentInChildren<SpotCorrectTheme>(Search::All))) break;
  }
  PrepareFirstRound();
  appshell::AdUtils::HideBanner();
}

void SpotCorrectController::Update() {
  // With no lives left the lose popup is up, and a pause over it would bring the pause button back to a lost game.
  const bool isLost = m_currentLives == 0;
  if (!isLost && (Input::WasKeyPressed(Key::Escape) || Input::WasKeyReleased(Key::Menu))) Pause(true);
  // Listeners hear of lives from here and not from where they change, so several changes within
  // one frame raise a single event with the final number.
  if (m_currentLives == m_cachedLives) return;
  m_cachedLives = m_currentLives;
  OnHealthChanged.Raise(m_currentLives);
}

void SpotCorrectController::LateUpdate() {
  if (!m_hasRoundEnded || IsPaused()) return;
  m_currentTimer += Time::Delta();
  if (m_currentTimer >= CLICK_TRIGGER_THRESHOLD && Input::WasPointerPressed()) {
    m_hasRoundEnded = false;
    m_currentTimer = 0;
  }
}

// Differs from PrepareRound in that the curtains open once the items are set up and the walkers
// stay put. BeginWalking is registered as an action and has to be triggered separately for this
// round.
void SpotCorrectController::PrepareFirstRound() {
  m_platformsDistributor->SetFloorActive(0);
  m_spotItems->SetupItems(m_rounds.at(0).correctItemCount, Bind(this, [this] {
                            ResetEnemies();
                            SpawnEnemies();
                            OpenCurtains();
                            m_levelText->ShowLevelText(1, FIRST_BANNER_DELAY);
                          }));
  SoundInterface::PlaySoundOneShot(MinigameSounds::PlayhouseDrumroll);
  if (m_theme) m_theme->EnableLight(0);
}

void SpotCorrectController::PrepareRound() {
  // The index was already advanced when the last round's items were collected, so with 3 rounds an
  // index of 3 means that all are done.
  if (m_roundIndex >= std::ssize(m_rounds)) return Win();
  m_levelText->ShowLevelText(m_roundIndex + 1, 0);
  m_platformsDistributor->SetFloorActive(m_roundIndex);
  m_spotItems->SetupItems(m_rounds[m_roundIndex].correctItemCount, Bind(this, [this] {
                            ResetEnemies();
                            SpawnEnemies();
                            BeginWalking();
                          }));
  if (m_theme) m_theme->EnableLight(m_roundIndex);
}

void SpotCorrectController::ResetEnemies() {
  for (const auto& [enemy, floor] : m_currentEnemies) {
    if (enemy) enemy->Owner().Destroy();
  }
  m_currentEnemies.clear();
}

// Counts the walkers on every floor opened so far, not just the newest: rows of 3, 4 and 5 at
// round index 1 give 7.
int SpotCorrectController::GetTotalRoundEnemies() const {
  int total = 0;
  for (int p = 0; p <= m_roundIndex && p < std::ssize(m_rounds); ++p) total += m_rounds[p].enemiesPerRow;
  return total;
}

// Shuffles all the walker numbers and keeps the first few, so that no walker is picked twice. For
// 7 walkers and 2 items it returns two different numbers from 0 to 6. Negative arguments count as
// 0, and there are never more carriers than walkers.
std::vector<int> SpotCorrectController::SetCorrectEnemyIndexes(int totalEnemies, int correctItemCount) const {
  std::vector<int> indexes(std::max(totalEnemies, 0));
  std::iota(indexes.begin(), indexes.end(), 0);
  core::ListExtensions::Shuffle(indexes);
  indexes.resize(std::min<std::size_t>(indexes.size(), std::max(correctItemCount, 0)));
  return indexes;
}

void SpotCorrectController::SpawnEnemies() {
  const std::vector<int> carriers =
      SetCorrectEnemyIndexes(GetTotalRoundEnemies(), m_rounds[m_roundIndex].correctItemCount);
  // Runs on across the floors without restarting, because the carriers were drawn from the total
  // over all floors. With rows of 3 and 4, number 3 is the first walker of the second floor.
  int number = 0;
  int carrierCount = 0;
  for (int p = 0; p <= m_roundIndex; ++p) {
    const float y = m_platformsDistributor->GetStandingPositionY(p);
    const int count = m_rounds[p].enemiesPerRow;
    const float bounds = m_rounds[p].screenXBounds;
    // Spreads a row over the width between the bounds: 5 walkers with bounds of 4 stand 8 / 4 = 2
    // apart. The max keeps a single walker from dividing by zero.
    const float gap = 2 * bounds / static_cast<float>(std::max(1, count - 1));
    const bool isRight = p % 2 == 0;
    for (int j = 0; j < count; ++j, ++number) {
      // The row queues outwards from START_DISTANCE. Even floors queue on the negative side and
      // walk right, odd floors mirror that, so neighbouring floors move in opposite directions.
      const float distance = START_DISTANCE + static_cast<float>(j) * gap;
      const bool isCorrect = std::ranges::find(carriers, number) != carriers.end();
      const Picture sprite =
          isCorrect ? m_spotItems->GetCorrectSprite(carrierCount++) : m_spotItems->GetRandomIncorrectSprite();
      const Ref<SpotEnemy> enemy = SpawnEnemy(
          isRight ? -distance : distance, y, sprite,
          isRight ? SpotCorrectEnemyWalkDirection::Right : SpotCorrectEnemyWalkDirection::Left, j, isCorrect);
      // The floor is kept beside the walker because BeginWalking needs that floor's bounds and
      // SendEnemiesToDisappear compares it with the round index.
      m_currentEnemies.emplace_back(enemy, p);
    }
  }
}

Ref<SpotEnemy> SpotCorrectController::SpawnEnemy(float xValue, float yValue, const Picture& holdingSprite,
                                                 SpotCorrectEnemyWalkDirection walkDirection, int index,
                                                 bool isCorrect) {
  const Template<SpotEnemy>& walker = Random::Game().Pick(m_enemyTemplates);
  const Ref<SpotEnemy> enemy = walker.Instantiate({.position = Vec3(xValue, yValue, WALKER_DEPTH)});
  enemy->Owner().name = "Enemy_" + std::to_string(index);
  // The picture is captured by value, since this handler runs long after the reference parameter
  // has ended. It also gives input back to the walkers, which a correct click had restricted.
  enemy->OnItemRescued.Add(this, [this, holdingSprite] {
    m_spotItems->AppearFoundItem(holdingSprite);
    EnableEnemiesInput();
  });
  enemy->OnCorrectClicked.Add(this, &SpotCorrectController::OnCorrectEnemyClicked);
  enemy->OnWrongClicked.Add(this, &SpotCorrectController::OnWrongEnemyClicked);
  // Stays at zero for a walker with a wrong item, and also for a carrier whose item has no slot
  // image; the latter is logged.
  Vec3 target{0};
  if (isCorrect) {
    if (const Ref<Image> slot = m_spotItems->GetTargetImageComponent(holdingSprite)) {
      target = slot->Owner().Position();
    } else {
      Log::Info("Tried to get image component for {}", holdingSprite ? holdingSprite.Name() : "nothing");
    }
  }
  // The speed comes from the current round, so walkers on earlier floors take the newest floor's
  // pace too.
  enemy->SetupEnemy(walkDirection, m_platformsDistributor->SpaceBetweenPlatforms(),
                    m_rounds[m_roundIndex].enemyMovementSpeed, holdingSprite, isCorrect, target);
  return enemy;
}

// Shared by the start of each round and by the return after a loss, so every step here has to bear
// being repeated.
void SpotCorrectController::BeginWalking() {
  TryPlayBackground();
  ShowQuitButton();
  // The walkers that are still there, each between its own floor's bounds: a level may have ended meanwhile.
  for (const auto& [enemy, floor] : m_currentEnemies) {
    if (!enemy) continue;
    const float bounds = m_rounds.at(floor).screenXBounds;
    enemy->BeginWalking({-bounds, 0, 0}, {bounds, 0, 0});
  }
  if (m_raycaster) m_raycaster->eventMask = m_defaultEventMask;
}

// Returns a fresh list without the walkers that are gone. Callers loop over this copy, so a
// handler that changes m_currentEnemies does not upset them.
std::vector<Ref<SpotEnemy>> SpotCorrectController::CurrentEnemies() const {
  std::vector<Ref<SpotEnemy>> enemies;
  for (const auto& [enemy, floor] : m_currentEnemies) {
    if (enemy) enemies.push_back(enemy);
  }
  return enemies;
}

void SpotCorrectController::OnCorrectEnemyClicked(Vec3 position) {
  for (const Ref<SpotEnemy>& enemy : CurrentEnemies()) enemy->DisableInputIfIncorrect();
  PlayParticlesOneShot(m_correctClickParticles, position);
}

void SpotCorrectController::OnWrongEnemyClicked(int count, Vec3 position) {
  ApplyHealthChanges(count);
  PlayParticlesOneShot(m_wrongClickParticles, position);
}

void SpotCorrectController::ApplyHealthChanges(int count) {
  // The count is added, so a loss has to arrive as a negative number: 3 lives and -1 leave 2. The
  // clamp holds the result between 0 and the maximum.
  m_currentLives = std::clamp(m_currentLives + count, 0, m_maxLives);
  if (m_currentLives > 0) return;
  HideQuitButton();
  Lose();
}

void SpotCorrectController::EnableEnemiesInput() {
  for (const Ref<SpotEnemy>& enemy : CurrentEnemies()) enemy->EnableInput();
}

void SpotCorrectController::OnAllItemsCollected() {
  HideQuitButton();
  // Has to come before SendEnemiesToDisappear, which sends off floors below the index. After round
  // 0 the index is 1, so floor 0 leaves; without the step the newest floor would stay.
  ++m_roundIndex;
  SendEnemiesToDisappear();
  const Ref<SpotEnemy> furthest = GetFurthestEnemyFromTarget();
  if (!furthest) return ResetItems();
  // The items are reset only when the walker with the longest way to go has reached its side. With
  // no walkers left there is nothing to wait for, and the reset happens at once.
  furthest->OnSideReached.Add(this, &SpotCorrectController::ResetItems);
}

void SpotCorrectController::SendEnemiesToDisappear() {
  for (const auto& [enemy, floor] : m_currentEnemies) {
    if (enemy && floor < m_roundIndex) enemy->RunAndDisappear();
  }
}

Ref<SpotEnemy> SpotCorrectController::GetFurthestEnemyFromTarget() const {
  Ref<SpotEnemy> furthest;
  // Starts below zero so that a walker already at its target, at distance 0, can still be chosen.
  // Squared distances order the same way as real ones, so no root is needed.
  float furthestDistance = -1;
  for (const Ref<SpotEnemy>& enemy : CurrentEnemies()) {
    if (const float distance = enemy->GetDistanceFromTargetSqr(); distance > furthestDistance) {
      furthest = enemy;
      furthestDistance = distance;
    }
  }
  return furthest;
}

void SpotCorrectController::ResetItems() {
  m_spotItems->ResetItems(Bind(this, [this](Vec3) { SummonDiamond(m_spotItems->TableCenterWorldPos()); }));
}

void SpotCorrectController::SummonDiamond(Vec3 origin) {
  // Two counts with different lives: diamondsToSpawn adds up over the rounds until the playhouse
  // pays it out, while m_diamondsSpawned covers only the awards now waiting to be collected.
  ++SpotCorrectData::diamondsToSpawn;
  ++m_diamondsSpawned;
  const Ref<SpotCorrectDiamondAward> award =
      m_diamondAward.Instantiate({.position = origin, .rotation = Quat(1, 0, 0, 0)});
  award->AppearAt(origin);
  award->OnCollect.Add(this, &SpotCorrectController::OnDiamondCollected);
}

void SpotCorrectController::OnDiamondCollected() {
  // The next round waits for the last award. With 2 spawned, the first collection makes 1 and
  // returns; the second makes 2, clears both counts and goes on.
  if (++m_diamondsCollected != m_diamondsSpawned) return;
  m_diamondsCollected = m_diamondsSpawned = 0;
  PrepareRound();
}

void SpotCorrectController::EndRound(bool success) {
  HideQuitButton();
  if (!success) return Lose();
  // A success takes the same path as collecting the last item, so the round index moves on there.
  OnAllItemsCollected();
}

void SpotCorrectController::PrepareEnemies() {
  ResetEnemies();
  SpawnEnemies();
}

void SpotCorrectController::Win() {
  // Marked before the popup opens, because Leave reads HasWon and may run before the popup's
  // callback has completed the game.
  MarkWon();
  SoundInterface::StopBackground();
  SoundInterface::PlaySoundOneShot(MinigameSounds::PlayhouseWin);
  PopupController::ShowPopupWin(Bind(this, [this] {
    ScreenShake::ZoomTo(CLOSING_ZOOM);
    CloseCurtains();
    Complete(true);
  }));
}

void SpotCorrectController::Lose() {
  for (const Ref<SpotEnemy>& enemy : CurrentEnemies()) enemy->DisableInputAndPause();
  // Lets TryPlayBackground start the music again if the player continues; otherwise its guard
  // would keep the game silent.
  m_isBackgroundPlaying = false;
  SoundInterface::StopBackground();
  SoundInterface::PlaySoundOneShot(MinigameSounds::PlayhouseLose);
  PopupController::ShowPopupAdToContinueSpotCorrect({}, Bind(this, &SpotCorrectController::ContinueAfterWatchingAd));
}

void SpotCorrectController::ContinueAfterWatchingAd() {
  MinigameBase::ContinueAfterWatchingAd();
  // Update treats 0 lives as lost and ignores the pause keys, so refilling them also makes pausing
  // possible again.
  m_currentLives = m_maxLives;
  Unpause();
  // The loss took every tap area away.
  EnableEnemiesInput();
  BeginWalking();
}

void SpotCorrectController::Pause(bool showPopup) {
  // The popup is shown only when the game is not paused yet, so pressing the key again does not
  // stack a second one. The walkers are paused either way.
  if (showPopup && !IsPaused())
    PopupController::ShowPopupPause(Bind(this, &SpotCorrectController::Leave),
                                    Bind(this, &SpotCorrectController::Unpause));
  DisableEnemies();
  MinigameBase::Pause(false);
}

void SpotCorrectController::Leave() {
  ScreenShake::ZoomTo(CLOSING_ZOOM);
  CloseCurtains();
  // Escape can pause a game that is already won, and leaving it then keeps the win.
  Complete(HasWon());
}

void SpotCorrectController::Unpause() {
  MinigameBase::Unpause();
  EnableEnemies();
}

void SpotCorrectController::DisableEnemies() {
  for (const Ref<SpotEnemy>& enemy : CurrentEnemies()) enemy->SetPaused(true);
}

void SpotCorrectController::EnableEnemies() {
  for (const Ref<SpotEnemy>& enemy : CurrentEnemies()) enemy->SetPaused(false);
}

void SpotCorrectController::Complete(bool success) {
  MinigameBase::Complete(success);
  if (m_theme) m_theme->Complete();
  // This is the signal that SpotCorrect::Update polls for. The result is written in the same call,
  // so it is in place by the time the playhouse next looks.
  SpotCorrectData::inProgress = false;
  SpotCorrectData::isSuccess = success;
}

void SpotCorrectController::OpenCurtains() {
  SoundInterface::PlaySoundOneShot(MinigameSounds::PlayhouseOpenCurtain);
  m_rightCurtains->PerformTween(OPEN);
  m_leftCurtains->PerformTween(OPEN);
}

void SpotCorrectController::CloseCurtains() {
  SoundInterface::PlaySoundOneShot(MinigameSounds::PlayhouseCurtainsClose);
  m_rightCurtains->PerformTween(CLOSE);
  m_leftCurtains->PerformTween(CLOSE);
}

void SpotCorrectController::PlayParticlesOneShot(const Template<ParticleEmitter>& ps, Vec3 where) const {
  if (!ps) return;
  const Ref<ParticleEmitter> effect = ps.Instantiate({.position = where, .rotation = Quat(1, 0, 0, 0)});
  // No reference to the effect is kept, so it has to remove itself when it has finished playing.
  effect->destroyOnStop = true;
  effect->Play();
}

void SpotCorrectController::TryPlayBackground() {
  // BeginWalking comes through here every round, and the flag keeps the music from starting over
  // each time.
  if (m_isBackgroundPlaying) return;
  m_isBackgroundPlaying = true;
  SoundInterface::PlayBackground(core::BackgroundMusic::MinigamePlayhouse, true);
}

}  // namespace minigames
