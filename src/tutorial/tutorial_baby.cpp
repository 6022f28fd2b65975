/*
 * Drives the baby from birth to creature as a chain of states. Activate plays the birth, whose end
 * starts a timer, and Update counts it down to hunger and then to the bottle. From there the
 * bottle's release feeds the baby or sends the bottle back, the end of the drinking makes it ready
 * to grow, and a tap finishes. Without animations the next step is called directly, so the chain
 * goes on. Initialize comes before Activate, as it finds the animations and the hint's template.
 */
#include "tutorial/tutorial_baby.h"

#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "home/babies/baby_wuffet_animations.h"
#include "presentation/hints/ui_hint.h"
#include "tutorial/tutorial_bottle.h"
#include "tutorial/tutorial_mind_bubble.h"

namespace tutorial {

using core::ActionSounds;
using core::SoundInterface;
using home::BabyAnimations;
using presentation::UIHint;
using Fov = TutorialCamera::TutorialCameraFOV;
using Speed = TutorialCamera::ZoomSpeed;
using enum TutorialBaby::TutorialBabyState;

namespace {

constexpr float HAPPY_REPEATS = 3;
constexpr float EAT_REPEATS = 1.5f;
constexpr float LOVE_SECONDS = 4;
constexpr Vec3 BOTTLE_FX_OFFSET{0, 0, -1};
/// The creature is born where the first run begins.
constexpr Vec3 CHARACTER_SPAWN_POINT{0, 3, 0};
constexpr int TAPS_PER_HINT = 3;

}  // namespace

// mindBubblePrefab and bottlePrefab are instantiated without a check and so are required; the
// optional effects are tested before use.
void TutorialBaby::Describe(Fields<TutorialBaby>& fields) {
  fields.Required("mindBubblePrefab", &TutorialBaby::mindBubblePrefab);
  fields.Required("mindBubbleParent", &TutorialBaby::mindBubbleParent);
  fields.Optional("hungryCamFocus", &TutorialBaby::hungryCamFocus);
  fields.Optional("hungryCamFOV", &TutorialBaby::hungryCamFOV);
  fields.Required("bottlePrefab", &TutorialBaby::bottlePrefab);
  fields.Required("bottleParent", &TutorialBaby::bottleParent);
  fields.Optional("bottleSpawnFX", &TutorialBaby::bottleSpawnFX);
  fields.Optional("characterSpawnFX", &TutorialBaby::characterSpawnFX);
  fields.Optional("spawnHint", &TutorialBaby::spawnHint);
  fields.Optional("bornDuration", &TutorialBaby::m_bornDuration);
  fields.Optional("durationToBottle", &TutorialBaby::m_durationToBottle);
  fields.Optional("UIHintLocation", &TutorialBaby::m_UIHintLocation);
}

void TutorialBaby::Initialize() {
  Owner().SetActive(true);
  if (const Ref<TutorialCamera> camera = TutorialCamera::Instance()) camera->SetFOV(Fov::THREE, Speed::SLOW);
  m_babyAnimations = GetComponentInChildren<home::BabyWuffetAnimations>();
  m_UIHintPrefab = Template<UIHint>::Find(m_UIHintLocation);
}

void TutorialBaby::Activate() {
  SoundInterface::PlaySoundOneShot(ActionSounds::HatchingWuffetBorn, Owner());
  if (m_babyAnimations)
    m_babyAnimations->PlayAnimation(BabyAnimations::HappyWithBed, HAPPY_REPEATS,
                                    Bind(this, &TutorialBaby::FinishAppearing));
  mindBubble = mindBubblePrefab.Instantiate(
      {.parent = mindBubbleParent, .position = mindBubbleParent ? mindBubbleParent->Position() : Owner().Position()});
  mindBubble->Initialize();
  mindBubble->SetLove();
  mindBubble->Show(LOVE_SECONDS);
  // Last, so that the love bubble is already made when the baby counts as born. With animations,
  // the end of the happy one does this instead.
  if (!m_babyAnimations) FinishAppearing();
}

void TutorialBaby::FinishAppearing() {
  if (m_babyAnimations) m_babyAnimations->PlayIdleInBed();
  m_state = BORN;
  m_timer = m_bornDuration;
}

// Only BORN and HUNGRY act on the timer. With both counts a frame of 0.1 s takes 0.2 off, so the
// default 3 seconds after birth last about 1.5 and the 2 before the bottle about 1.
void TutorialBaby::Update() {
  if (m_state == BORN) {
    m_timer -= Time::Delta();
    if (m_timer <= 0) SetToHungry();
  } else if (m_state == HUNGRY && !m_bottle) {
    // Counts only while there is no bottle, so one hunger brings one bottle.
    m_timer -= Time::Delta();
    if (m_timer <= 0) SpawnBottle();
  }
  // A second count: the waits in bed pass at twice the speed of play, as the first run was tuned.
  if (m_timer > 0) m_timer -= Time::Delta();
}

void TutorialBaby::SetToHungry() {
  if (const Ref<TutorialCamera> camera = TutorialCamera::Instance())
    camera->Focus(hungryCamFocus, hungryCamFOV, Speed::MEDIUM);
  if (mindBubble) {
    mindBubble->SetHungry();
    mindBubble->Show(TutorialMindBubble::NEVER);
  }
  m_state = HUNGRY;
  m_timer = m_durationToBottle;
}

void TutorialBaby::SpawnBottle() {
  m_bottle = bottlePrefab.Instantiate(
      {.parent = bottleParent, .position = bottleParent ? bottleParent->Position() : Owner().Position()});
  SoundInterface::PlaySoundOneShot(ActionSounds::FeedingBottleShow, Owner());
  // The bottle takes its present position as the place to fly back to, so it has to stand there by
  // now.
  m_bottle->Initialize();
  m_bottle->OnTouched.Add(this, &TutorialBaby::OnBottleTouched);
  m_bottle->OnBottleReleased.Add(this, &TutorialBaby::OnBottleReleased);
  if (bottleSpawnFX) bottleSpawnFX.Instantiate({.position = m_bottle->Owner().Position() + BOTTLE_FX_OFFSET});
  PlaySwipeHint();
}

void TutorialBaby::CreateHint() {
  // An existing hint is kept, and without a template m_UIHint stays null, which is why callers
  // test it before playing.
  if (m_UIHint || !m_UIHintPrefab) return;
  m_UIHint = m_UIHintPrefab.Instantiate({.parent = Owner(), .position = Owner().Position()});
  m_UIHint->Initialize();
}

void TutorialBaby::DestroyHint() {
  if (const Ref<UIHint> hint = std::exchange(m_UIHint, nullptr)) hint->Destroy();
}

void TutorialBaby::PlaySwipeHint() {
  CreateHint();
  if (m_UIHint && m_bottle) m_UIHint->PlaySwipe(m_bottle->Owner(), spawnHint, HINT_WAIT, UIHint::ENDLESSLY);
}

void TutorialBaby::OnBottleTouched() { DestroyHint(); }

void TutorialBaby::OnBottleReleased(Vec3 worldPosition) {
  // Strictly closer than ERR: let go at 2.9 the bottle feeds, at exactly 3 it flies back. The
  // distance is taken over all three axes.
  if (glm::distance(Owner().Position(), worldPosition) < ERR) {
    core::TutorialFunnel::Track("4_BabyFed");
    m_bottle->OnTouched.Remove(this, &TutorialBaby::OnBottleTouched);
    m_bottle->OnBottleReleased.Remove(this, &TutorialBaby::OnBottleReleased);
    // SetToFeeding has to follow before the next Update, which would answer a HUNGRY baby without
    // a bottle by spawning another.
    std::exchange(m_bottle, nullptr)->Owner().Destroy();
    SetToFeeding();
    DestroyHint();
    return;
  }
  m_bottle->FlyToInitialPosition();
  // The touch took the hint away, so a miss brings it back.
  PlaySwipeHint();
}

void TutorialBaby::SetToFeeding() {
  SoundInterface::PlaySoundOneShot(ActionSounds::FeedingDrink, Owner());
  if (mindBubble) mindBubble->Hide(false);
  m_state = FEEDING;
  if (m_babyAnimations)
    m_babyAnimations->PlayAnimation(BabyAnimations::EatWithBed, EAT_REPEATS, Bind(this, &TutorialBaby::SetToGrowing));
  else
    SetToGrowing();
}

void TutorialBaby::SetToGrowing() {
  if (m_babyAnimations)
    m_babyAnimations->PlayAnimation(BabyAnimations::HappyWithBed, HAPPY_REPEATS, [animations = m_babyAnimations] {
      // The callback holds the animations and not the baby, and tests them because they may be
      // gone when it runs.
      if (animations) animations->PlayIdleInBed();
    });
  if (mindBubble) {
    mindBubble->SetGrow();
    mindBubble->Show(TutorialMindBubble::NEVER);
    mindBubble->OnClicked.Remove(this, &TutorialBaby::SetGrown);
    mindBubble->OnClicked.Add(this, &TutorialBaby::SetGrown);
  }
  CreateHint();
  // The hand points at spawnHint, else at the animated body, else at the baby itself, so it has a
  // target in each case.
  const Ref<Object> target = spawnHint ? spawnHint : (m_babyAnimations ? m_babyAnimations->Owner() : Owner());
  if (m_UIHint) m_UIHint->PlayTap(target, HINT_WAIT, UIHint::ENDLESSLY, TAPS_PER_HINT, 1);
  m_state = GROWING;
}

void TutorialBaby::Clicked(const Pointer&) {
  if (m_state == GROWING) SetGrown();
}

void TutorialBaby::SetGrown() {
  // Taps on the bubble and on the baby both lead here. The state moves on at once, so a second tap
  // does nothing and the creature is announced once.
  if (m_state != GROWING) return;
  m_state = GROWN;
  core::TutorialFunnel::Track("5_BabyGrown");
  if (mindBubble) {
    mindBubble->OnClicked.Remove(this, &TutorialBaby::SetGrown);
    mindBubble->Hide(false);
  }
  DestroyHint();
  if (characterSpawnFX) characterSpawnFX.Instantiate({.position = CHARACTER_SPAWN_POINT})->name = "CharSpawnParticles";
  Owner().SetActive(false);
  // Raised last, when the bubble and the hint are dismissed and the baby is inactive, so that
  // listeners find its place free.
  OnCharacterSpawned.Raise();
}

}  // namespace tutorial
