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

constexpr float JUMP_DURATION = 0.3f;
constexpr float FALL_DURATION = 3;
constexpr float LOSE_DELAY = 1;
constexpr float FALL_END_IN_VIEWPORT = -0.5f;
constexpr float CLOSE_UP_DURATION = 1.5f;
constexpr float WIDE_ZOOM = 1.5f;
constexpr float WIDE_ZOOM_DURATION = 4;
constexpr float CHEER_DURATION = 2;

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

void JumperPlayerController::Enabled() {
  JumperInput::OnInputReceived.Add(this, &JumperPlayerController::OnScreenClicked);
}

void JumperPlayerController::Disabled() {
  JumperInput::OnInputReceived.Remove(this, &JumperPlayerController::OnScreenClicked);
}

void JumperPlayerController::Started() {
  Maker().Initialize();
  m_characterAnimations->PlayAnimationLoop(Animation::Idle);
  if (const auto& rider = JumperData::settings.rescueObject)
    m_rescueObject = rider.Instantiate(*m_rescueObjectBoneParent);
  m_canClick = true;
  SoundInterface::PlayBackground(core::BackgroundMusic::MinigameJumper);
  ShowQuitButton();
  appshell::AdUtils::ShowBanner(appshell::AdUtils::AdsPosition::Bottom);
}

void JumperPlayerController::Update() {
  if (Input::WasKeyPressed(Key::Escape) || Input::WasKeyReleased(Key::Menu)) Pause(true);
  if (m_keyboardControl || core::Config::DEBUG) {
    if (Input::WasKeyPressed(Key::A) || Input::WasKeyPressed(Key::Left)) OnScreenClicked(ScreenPosition::Left);
    if (Input::WasKeyPressed(Key::D) || Input::WasKeyPressed(Key::Right)) OnScreenClicked(ScreenPosition::Right);
  }
  if (!IsReady() || m_clicks.empty()) return;
  const ScreenPosition tapped = m_clicks.front();
  m_clicks.erase(m_clicks.begin());
  StartRoutine(MoveToTargetPosition(tapped));
}

void JumperPlayerController::OnScreenClicked(ScreenPosition side) {
  if (m_canClick && !IsPaused() && Maker().NextPlatformExists()) m_clicks.push_back(side);
}

Routine JumperPlayerController::MoveToTargetPosition(ScreenPosition tapped) {
  m_isJumping = true;
  m_targetPlatform = Maker().GetNextTargetPlatform();
  const ScreenPosition side = m_targetPlatform->PlatformType();
  const bool isCorrect = side == tapped || side == ScreenPosition::None;
  TakeOff();
  Tween::Cancel(this);
  Tween::Move(this, isCorrect ? m_targetPlatform->TargetPosition() : m_targetPlatform->WrongPosition(), JUMP_DURATION)
      .Ease(Ease::OutSine);
  co_await Seconds(isCorrect ? JUMP_DURATION : JUMP_DURATION * (1 - m_safeZoneSize));
  isCorrect ? Land(JumperData::settings.platformsCanFall) : LoseAction();
}

void JumperPlayerController::TakeOff() {
  if (m_rescueObject) m_rescueObject->PlayJumpAnim();
  ScreenPosition side = m_targetPlatform->PlatformType();
  if (m_currentPlatform) {
    m_currentPlatform->JumpOffPlatform();
    const ScreenPosition from = m_currentPlatform->PlatformType();
    if (side == from) {
      side = ScreenPosition::None;
    } else if (side == ScreenPosition::None) {
      side = from;
    }
  }
  const Animation sideways = side == ScreenPosition::Left ? Animation::JumpLeft : Animation::JumpRight;
  m_characterAnimations->PlayAnimationOneShot(side == ScreenPosition::None ? Animation::JumpStraight : sideways,
                                              Animation::Idle);
  SoundInterface::PlaySoundInterrupt(MinigameSounds::JumperCorrect);
}

void JumperPlayerController::Land(bool canFall) {
  m_isJumping = false;
  m_currentPlatform = m_targetPlatform;
  m_canClick = Maker().NextPlatformExists();
  if (!m_canClick) {
    StartRoutine(WinDelayed());
    return;
  }
  m_currentPlatform->OnPlatformFell.Add(this, &JumperPlayerController::OnPlatformFell);
  m_currentPlatform->JumpOnPlatform(canFall);
}

void JumperPlayerController::OnPlatformFell(float drop, float duration, bool hasBroken) {
  if (hasBroken) {
    m_targetPlatform = Maker().GetNextTargetPlatform();
    return LoseAction();
  }
  m_characterAnimations->PlayAnim(Animation::Surprised);
  Tween::MoveY(this, Owner().Position().y - drop, duration);
}

void JumperPlayerController::LoseAction() {
  m_canClick = false;
  m_clicks.clear();
  m_camera->PauseCameraFollow();
  StartRoutine(FallDown());
}

Routine JumperPlayerController::FallDown() {
  SoundInterface::PlaySoundInterrupt(MinigameSounds::JumperFall);
  m_characterAnimations->PlayAnimationOneShot(Animation::FallingFull, Animation::Falling);
  const float below = m_camera->GetCamera().ViewportToWorld({0, FALL_END_IN_VIEWPORT, 0}).y;
  Tween::MoveY(this, below, FALL_DURATION).Ease(Ease::InSine);
  co_await Seconds(LOSE_DELAY);
  Lose();
}

void JumperPlayerController::Lose() {
  presentation::PopupController::ShowPopupAdToContinueJumper(
      {}, Bind(this, &JumperPlayerController::ContinueAfterWatchingAd));
  MinigameBase::Lose();
}

void JumperPlayerController::ContinueAfterWatchingAd() {
  Tween::Cancel(this);
  ShowQuitButton();
  m_characterAnimations->PlayAnimationOneShot(Animation::JumpStraight, Animation::Happy);
  Tween::Move(this, m_targetPlatform->TargetPosition(), JUMP_DURATION).Then(this, [this] {
    m_characterAnimations->PlayAnimationLoop(Animation::Idle);
    m_camera->ResumeCameraFollow();
    Land(false);
  });
}

Routine JumperPlayerController::WinDelayed() {
  HideQuitButton();
  m_camera->ZoomTo(JumperData::settings.endingZoomValue, CLOSE_UP_DURATION);
  co_await Seconds(CLOSE_UP_DURATION);
  if (m_rescueObject) {
    m_rescueObject->GoToDestination(m_currentPlatform->TargetPosition());
    co_await Seconds(JumperData::settings.endingAnimDuration);
  }
  m_characterAnimations->PlayAnimationLoop(Animation::Happy);
  SoundInterface::StopBackground();
  SoundInterface::PlaySoundInterrupt(MinigameSounds::JumperWin);
  m_camera->ZoomTo(WIDE_ZOOM, WIDE_ZOOM_DURATION);
  if (m_winParticles) m_winParticles->Play();
  Maker().CollectDiamonds();
  co_await Seconds(CHEER_DURATION);
  Win();
}

void JumperPlayerController::Pause(bool showPopup) {
  MinigameBase::Pause(showPopup);
  HideQuitButton();
}

void JumperPlayerController::Complete(bool success) {
  JumperData::isSuccess = success;
  JumperData::isCompleted = true;
  MinigameBase::Complete(success);
}

}  // namespace minigames
