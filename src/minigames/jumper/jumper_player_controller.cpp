/*
 * Turns queued taps into jumps along the column and carries the run to a win or a loss. A tap goes
 * from OnScreenClicked through the queue to StartJump, which takes one platform and starts the
 * move; that move ends in Landed or, for a wrong side, in LoseAction. A platform that breaks
 * underfoot also leads to LoseAction, and ContinueAfterWatchingAd puts the creature back on a
 * platform. m_isJumping holds back the next queued tap, while m_canClick decides whether new ones
 * are accepted.
 */
#include "minigames/jumper/jumper_player_controller.h"

#include "appshell/ads/ad_utils.h"
#include "core/foundation/config.h"
#include "core/sound/sound_interface.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "minigames/jumper/jumper_input.h"
#include "minigames/jumper/jumper_platform_maker.h"
#include "presentation/popups/popup_controller.h"

namespace minigames {

namespace {

using core::MinigameSounds;
using core::SoundInterface;
using Animation = JumperCharacterAnimation;

constexpr float DEFAULT_JUMP_DURATION = 0.3f;
constexpr float FALL_DURATION = 3;
// The offer to go on appears after this much of the fall, while the 3-second drop is still under
// way.
constexpr float LOSE_DELAY = 1;
/// Half a screen below its bottom edge.
constexpr float FALL_END_IN_VIEWPORT = -0.5f;
constexpr float CLOSE_UP_DURATION = 1.5f;
constexpr float WIDE_ZOOM = 1.5f;
constexpr float WIDE_ZOOM_DURATION = 4;
// Win is called 2 seconds after the wide zoom is asked for, halfway through its 4 seconds.
constexpr float CHEER_DURATION = 2;

// Needs a maker in the scene before this controller starts.
JumperPlatformMaker& Maker() { return *JumperPlatformMaker::Instance(); }

}  // namespace

void JumperPlayerController::Describe(Fields<JumperPlayerController>& fields) {
  fields.Base<MinigameBase>();
  fields.Optional("safeZoneSize", &JumperPlayerController::m_safeZoneSize);
  fields.Required("characterAnimations", &JumperPlayerController::m_characterAnimations);
  fields.Required("camera", &JumperPlayerController::m_camera);
  fields.Required("rescueObjectBoneParent", &JumperPlayerController::m_rescueObjectBoneParent);
  fields.Optional("winParticles", &JumperPlayerController::m_winParticles);
  fields.Optional("keyboardControl", &JumperPlayerController::m_keyboardControl);
}

// Taps arrive only while the controller is enabled; Disabled has to remove exactly what is added
// here.
void JumperPlayerController::Enabled() {
  JumperInput::OnInputReceived.Add(this, &JumperPlayerController::OnScreenClicked);
}

void JumperPlayerController::Disabled() {
  JumperInput::OnInputReceived.Remove(this, &JumperPlayerController::OnScreenClicked);
}

void JumperPlayerController::Started() {
  // The level has to be built first: the direction is asked of it just below, and taps are refused
  // while it has no platform to offer.
  Maker().Initialize();
  m_currentJumpDuration = DEFAULT_JUMP_DURATION;
  m_currentCorrectDirection = Maker().GetNextPlatformDirection();
  m_characterAnimations->PlayAnimationLoop(Animation::Idle);
  if (const auto& rider = JumperData::settings.rescueObject)
    m_rescueObject = rider.Instantiate(*m_rescueObjectBoneParent);
  m_canClick = true;
  // Read once, so a later change to the setting does not reach a run in progress.
  m_platformsFall = JumperData::settings.platformsCanFall;
  if (!m_isBackgroundPlaying) {
    m_isBackgroundPlaying = true;
    SoundInterface::PlayBackground(core::BackgroundMusic::MinigameJumper);
  }
  ShowQuitButton();
  appshell::AdUtils::ShowBanner(appshell::AdUtils::AdsPosition::Bottom);
}

void JumperPlayerController::Update() {
  // A pause over the offer to go on after a fall put its popup on top of the offer, its buttons over the offer's.
  if (!m_isOfferingToGoOn && (Input::WasKeyPressed(Key::Escape) || Input::WasKeyReleased(Key::Menu))) Pause(true);
  if (m_keyboardControl || core::Config::DEBUG) {
    // Keys use the same entry as taps, so the same conditions decide whether they are queued.
    if (Input::WasKeyPressed(Key::A) || Input::WasKeyPressed(Key::Left)) OnScreenClicked(ScreenPosition::Left);
    if (Input::WasKeyPressed(Key::D) || Input::WasKeyPressed(Key::Right)) OnScreenClicked(ScreenPosition::Right);
  }
  // One jump at a time: taps made in mid-jump wait, and the oldest is played on an update after
  // the landing.
  if (!IsPaused() && !m_clicks.empty() && !m_isJumping) StartJump();
}

void JumperPlayerController::OnScreenClicked(ScreenPosition xPos) {
  // Counts platforms not yet taken, without subtracting the taps already waiting. With one
  // platform left, two quick taps in mid-jump are both queued, and StartJump drops the one for
  // which it gets no platform.
  if (m_canClick && !IsPaused() && Maker().NextPlatformExists()) m_clicks.emplace_back(xPos);
}

void JumperPlayerController::StartJump() {
  m_isJumping = true;
  const ScreenPosition tapped = m_clicks.front().Direction();
  m_currentCorrectDirection = Maker().GetNextPlatformDirection();
  m_targetPlatform = Maker().GetNextTargetPlatform();
  // Removed before the platform is tested, so a tap without a platform is used up and not tried
  // again on each update.
  m_clicks.erase(m_clicks.begin());
  if (!m_targetPlatform) {
    m_isJumping = false;
    return;
  }
  // Only the two sides of a column that grows upwards or downwards are tested; anything else takes any tap.
  const ScreenPosition side = m_targetPlatform->PlatformType();
  const bool isTested = side == ScreenPosition::Left || side == ScreenPosition::Right;
  // A Left platform with a tap on Right is wrong, with a tap on Left it is right; a Top platform
  // is right whichever side was tapped.
  m_targetPlatform->SetCorrect(!isTested || side == tapped);
  const bool isCorrect = m_targetPlatform->IsCorrect();
  m_targetMovePosition = isCorrect ? m_targetPlatform->TargetPosition() : m_targetPlatform->WrongPosition();
  // The handle is kept so that LoseAction can stop the move.
  m_moveRoutine = StartRoutine(MoveToTargetPosition(isCorrect));
}

// The tween moves the creature while the loop keeps its own clock to decide when the tap is
// judged. With a jump of 0.3 seconds and a safe zone of 0.3, that happens on the first frame past
// 0.21 seconds, so a wrong jump is seen to set off before it fails.
Routine JumperPlayerController::MoveToTargetPosition(bool isCorrect) {
  PlayJumpAnimation();
  float timer = 0;
  // A sinking platform may still be pulling the creature down through OnPlatformFell; that tween
  // would work against the jump.
  Tween::Cancel(this);
  Tween::Move(this, m_targetMovePosition, m_currentJumpDuration).Ease(Ease::OutSine);
  while (timer < m_currentJumpDuration) {
    timer += Time::Delta();
    const float progress = std::min(timer / m_currentJumpDuration, 1.0f);
    // The flag limits the check to once a jump; CheckCompletion clears it for the next one.
    if (progress + m_safeZoneSize > 1 && !m_isInsideSafeZone) {
      SafeZoneCheck(isCorrect);
      // Leaves without Landed, so m_isJumping stays set and Update starts nothing during the fall;
      // ContinueAfterWatchingAd clears it.
      if (!isCorrect) co_return;
    }
    co_await NextFrame();
  }
  Landed();
}

void JumperPlayerController::PlayJumpAnimation() {
  if (m_rescueObject) m_rescueObject->PlayJumpAnim();
  // The animation follows the change of side. From a Left platform, another Left gives the
  // straight jump, Right gives the jump to the right, and None keeps Left.
  ScreenPosition side = m_targetPlatform->PlatformType();
  if (m_currentPlatform) {
    // Once the creature has left, the old platform's fall must no longer move it or end the run.
    m_currentPlatform->OnPlatformFell.Remove(this, &JumperPlayerController::OnPlatformFell);
    m_currentPlatform->JumpOffPlatform();
    const ScreenPosition from = m_currentPlatform->PlatformType();
    if (side == from) {
      side = ScreenPosition::None;
    } else if (side == ScreenPosition::None) {
      side = from;
    }
  }
  if (side == ScreenPosition::None)
    m_characterAnimations->PlayAnimationOneShot(Animation::JumpStraight, Animation::Idle);
  if (side == ScreenPosition::Left) m_characterAnimations->PlayAnimationOneShot(Animation::JumpLeft, Animation::Idle);
  if (side == ScreenPosition::Right) m_characterAnimations->PlayAnimationOneShot(Animation::JumpRight, Animation::Idle);
  SoundInterface::PlaySoundInterrupt(MinigameSounds::JumperCorrect);
}

void JumperPlayerController::SafeZoneCheck(bool isCorrect) {
  if (!isCorrect) return LoseAction();
  m_isInsideSafeZone = true;
  m_canClick = true;
}

void JumperPlayerController::Landed() {
  m_isJumping = false;
  // Has to run before the platforms are swapped below, because it steps onto m_targetPlatform and
  // listens to it.
  CheckCompletion();
  m_currentPlatform = m_targetPlatform;
  m_targetPlatform = nullptr;
}

void JumperPlayerController::CheckCompletion() {
  if (m_isFinished) return;
  m_isInsideSafeZone = false;
  // The last platform ends the run at once: it gets no JumpOnPlatform call here and no fall
  // handler, so it cannot cost the player the win.
  if (!Maker().NextPlatformExists()) {
    m_canClick = false;
    m_isFinished = true;
    StartRoutine(WinDelayed());
    return;
  }
  m_canClick = true;
  // Null when called after a continue, where the platform has already been stepped on and must not
  // be set falling.
  if (!m_targetPlatform) return;
  m_targetPlatform->JumpOnPlatform(m_platformsFall);
  if (m_platformsFall) m_targetPlatform->OnPlatformFell.Add(this, &JumperPlayerController::OnPlatformFell);
}

void JumperPlayerController::OnPlatformFell(Ref<JumperPlatform> platform, float drop, float duration, bool hasBroken) {
  // A platform that has only sunk takes the creature down with it by the same drop in the same
  // time; one that has broken ends the climb.
  if (!hasBroken) {
    m_characterAnimations->PlayAnim(Animation::Surprised);
    Tween::MoveY(this, Owner().Position().y - drop, duration);
    return;
  }
  if (platform) platform->OnPlatformFell.Remove(this, &JumperPlayerController::OnPlatformFell);
  m_camera->PauseCameraFollow();
  // Takes the platform ahead, so that going on lands there and not on the one that has just
  // broken.
  m_targetPlatform = Maker().GetNextTargetPlatform();
  LoseAction();
}

// Shared by a wrong jump and a broken platform. Waiting taps are thrown away, or they would be
// played once the climb goes on.
void JumperPlayerController::LoseAction() {
  m_canClick = false;
  m_clicks.clear();
  m_camera->PauseCameraFollow();
  m_moveRoutine.Stop();
  StartRoutine(FallDown());
}

Routine JumperPlayerController::FallDown() {
  SoundInterface::PlaySoundInterrupt(MinigameSounds::JumperFall);
  m_characterAnimations->PlayAnimationOneShot(Animation::FallingFull, Animation::Falling);
  const Camera& camera = m_camera->GetCamera();
  Vec3 below = camera.WorldToViewport(Owner().Position());
  // Only the height is replaced, so on screen the creature drops straight down. The camera was
  // paused by LoseAction, which keeps this point below the view.
  below.y = FALL_END_IN_VIEWPORT;
  Tween::Move(this, camera.ViewportToWorld(below), FALL_DURATION).Ease(Ease::InSine);
  co_await Seconds(LOSE_DELAY);
  Lose();
}

void JumperPlayerController::Lose() {
  m_isOfferingToGoOn = true;
  presentation::PopupController::ShowPopupAdToContinueJumper(
      {}, Bind(this, &JumperPlayerController::ContinueAfterWatchingAd));
  MinigameBase::Lose();
}

void JumperPlayerController::ContinueAfterWatchingAd() {
  m_isOfferingToGoOn = false;
  // The fall lasts longer than the wait before the offer, so its tween may still be running here.
  Tween::Cancel(this);
  ShowQuitButton();
  m_canClick = false;
  m_characterAnimations->PlayAnimationOneShot(Animation::JumpStraight, Animation::Happy);
  m_currentPlatform = nullptr;
  // After a wrong jump this is the platform that was missed, now reached at its proper landing
  // point; after a break it is the one taken in OnPlatformFell.
  m_continuePosition = m_targetPlatform ? m_targetPlatform->TargetPosition() : Owner().Position();
  Tween::Move(this, m_continuePosition, DEFAULT_JUMP_DURATION).Then(this, [this] {
    if (m_targetPlatform) {
      // Passes false whatever the setting says, and adds no fall handler.
      m_targetPlatform->JumpOnPlatform(false);
      m_currentPlatform = m_targetPlatform;
      // WinDelayed sends the rescued creature to m_targetMovePosition, which after a wrong jump
      // still holds the place of the miss.
      if (!Maker().NextPlatformExists()) m_targetMovePosition = m_targetPlatform->TargetPosition();
    }
    m_targetPlatform = nullptr;
    m_characterAnimations->PlayAnimationLoop(Animation::Idle);
    m_camera->ResumeCameraFollow();
    m_clicks.clear();
    m_canClick = true;
    m_isJumping = false;
    Owner().SetPosition(m_continuePosition);
    Tween::Cancel(this);
    // The platform continued on may be the last one, in which case this starts the win.
    CheckCompletion();
  });
}

Routine JumperPlayerController::WinDelayed() {
  HideQuitButton();
  m_camera->ZoomTo(JumperData::settings.endingZoomValue, CLOSE_UP_DURATION);
  co_await Seconds(CLOSE_UP_DURATION);
  if (m_rescueObject) {
    m_rescueObject->GoToDestination(m_targetMovePosition);
    // The same time that the rescued creature's journey takes, so the cheering begins as it
    // arrives.
    co_await Seconds(JumperData::settings.endingAnimDuration);
  }
  m_characterAnimations->PlayAnimationLoop(Animation::Happy);
  SoundInterface::StopBackground();
  SoundInterface::PlaySoundInterrupt(MinigameSounds::JumperWin);
  m_camera->ZoomTo(WIDE_ZOOM, WIDE_ZOOM_DURATION);
  if (m_winParticles) m_winParticles->PlayParticles();
  Maker().CollectDiamonds();
  co_await Seconds(CHEER_DURATION);
  Win();
}

void JumperPlayerController::Pause(bool showPopup) {
  MinigameBase::Pause(showPopup);
  HideQuitButton();
}

void JumperPlayerController::Unpause() { MinigameBase::Unpause(); }

void JumperPlayerController::Complete(bool success) {
  // Stored before the base class completes, so that whatever it sets off can already read the
  // result.
  JumperData::isSuccess = success;
  JumperData::isCompleted = true;
  MinigameBase::Complete(success);
}

}  // namespace minigames
