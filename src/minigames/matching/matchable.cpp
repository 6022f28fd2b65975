/*
 * Runs one tappable creature whose looks, reactions and display of taps left play on three
 * animation tracks of one rig. Initialize sorts the rig's animations into roles by name and must
 * come first, since the other methods play from those names. A tap goes through Clicked, which
 * either restarts the creature or shows the next look, tells listeners through OnClicked and then
 * counts the tap. Restart shrinks the creature with taps refused, and Reactivate brings it back
 * right or wrong according to m_isCorrect.
 */
#include "minigames/matching/matchable.h"

#include <cctype>

#include "baselib/text/strings.h"
#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "presentation/rigs/rig_animation_base.h"

namespace minigames {
namespace {

using core::SoundInterface;
using presentation::RigAnimationBase;

constexpr int LOOK_TRACK = 0;
constexpr int REACTION_TRACK = 1;
constexpr int LIVES_TRACK = 2;
constexpr float SHRINK_TIME = 0.7f;
constexpr float GROW_TIME = 0.5f;
constexpr float PLAYING_FPS = 60;
constexpr float WON_FPS = 30;

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

void Matchable::Describe(Fields<Matchable>& fields) {
  fields.Optional("correctClickParticlesPosition", &Matchable::m_correctClickParticlesPosition);
  fields.Optional("failedClickParticlesPosition", &Matchable::m_failedClickParticlesPosition);
  fields.Optional("wrongSound1", &Matchable::m_wrongSound1);
  fields.Optional("wrongSound2", &Matchable::m_wrongSound2);
  fields.Optional("correctSound", &Matchable::m_correctSound);
  fields.Optional("rigBase", &Matchable::m_rigBase);
}

void Matchable::Initialize() {
  // Its own collider is only for taps: it stays solid whatever the activity does.
  m_state = world::ActivityPartState::STATE_DISABLED;
  // ClassifyAnimation appends to these three lists, so a second Initialize would double them,
  // while the single names are simply overwritten.
  m_baseWrong.clear();
  m_lifeLostAnims.clear();
  m_lifeIdleAnims.clear();
  m_initialScale = Owner().LocalScale();
  if (!m_rigBase) m_rigBase = GetComponentInChildren<RigRenderer>()->Owner().GetOrAddComponent<RigAnimationBase>();
  ReadSkeleton();
  if (!m_baseInactive.empty()) m_trackEntry = m_rigBase->Tracks().Play(LOOK_TRACK, m_baseInactive, true);
}

void Matchable::ReadSkeleton() {
  const Ref<RigRenderer> skeleton = m_rigBase->SkeletonAnimation();
  const std::string& skin = skeleton->initialSkinName;
  // Only one digit is read, so the allowance is 0 to 9; a skin without a leading digit gives 0,
  // and the first tap then already restarts the creature. The cast is needed because isdigit is
  // undefined for negative characters.
  m_lives = !skin.empty() && std::isdigit(static_cast<unsigned char>(skin[0])) ? skin[0] - '0' : 0;
  m_currentLife = 0;
  for (const RigAnimation& animation : skeleton->Data().animations) ClassifyAnimation(animation.name);
}

// The order of the tests matters. Parrot_Anim_Click has Click as its third part and becomes the
// reaction, while Parrot_Life_1_Click has 1 there and falls through to the lost lives. Names whose
// last part contains Empty are dropped, and whatever matches nothing joins the life loops. The
// lists keep the rig's order, and later code indexes them by it.
void Matchable::ClassifyAnimation(const std::string& name) {
  const std::vector<std::string> p = baselib::Split(name, '_');
  const std::size_t n = p.size();
  const std::string& last = p[n - 1];
  if (Contains(last, "Inactive")) {
    m_baseInactive = name;
  } else if (Contains(last, "Right")) {
    m_baseCorrect = name;
  } else if (n >= 2 && Contains(p[n - 2], "Wrong")) {
    m_baseWrong.push_back(name);
  } else if (Contains(last, "Idle")) {
    m_Idle = name;
  } else if (n >= 3 && Contains(p[2], "Click")) {
    m_Click = name;
  } else if (Contains(last, "Empty")) {
  } else if (Contains(last, "Click")) {
    m_lifeLostAnims.push_back(name);
  } else {
    m_lifeIdleAnims.push_back(name);
  }
}

float Matchable::LengthOf(const std::string& animation) {
  return animation.empty() ? 0 : m_rigBase->DurationOf(animation);
}

void Matchable::SetToWaiting() {
  ActivityPart::SetToWaiting();
  if (!m_Idle.empty()) {
    m_trackEntry = m_rigBase->Tracks().Play(REACTION_TRACK, m_Idle, true);
    // A random starting point keeps creatures with the same idle loop from moving in step.
    m_trackEntry->time = Random::Game().Range(0.0f, LengthOf(m_Idle));
  }
  m_clickAnimDuration = LengthOf(m_Click);
}

void Matchable::Begin() {
  ActivityPart::Begin();
  m_rigBase->SetTargetFPS(PLAYING_FPS);
}

void Matchable::Reset() {
  Restart();
  m_state = world::ActivityPartState::STATE_WAITING;
}

void Matchable::SetWrong(int index) {
  if (index < 0 || index >= WrongCount()) return;
  RigTracks& tracks = m_rigBase->Tracks();
  tracks.ClearAll();
  m_trackEntry = tracks.Play(LOOK_TRACK, m_baseWrong[index], true);
  if (!m_Idle.empty()) m_trackEntry = tracks.Play(REACTION_TRACK, m_Idle, true);
  m_isCorrect = false;
  // The next tap goes on from here: ClickedWrong is given this index, or ClickedCorrect runs when
  // it equals WrongCount().
  m_currentWrongId = index + 1;
}

void Matchable::SetCorrect() {
  if (m_baseCorrect.empty()) return;
  RigTracks& tracks = m_rigBase->Tracks();
  m_trackEntry = tracks.Play(LOOK_TRACK, m_baseCorrect, true);
  if (!m_Idle.empty()) m_trackEntry = tracks.Play(REACTION_TRACK, m_Idle, true);
  if (!m_lifeIdleAnims.empty()) m_trackEntry = tracks.Queue(LIVES_TRACK, m_lifeIdleAnims.front(), true);
  m_clickNo = 0;
  m_currentWrongId = 0;
  m_isCorrect = true;
}

void Matchable::PlayCompleted() {
  RigTracks& tracks = m_rigBase->Tracks();
  tracks.ClearAll();
  if (!m_baseCorrect.empty()) m_trackEntry = tracks.Play(LOOK_TRACK, m_baseCorrect, true);
  if (!m_Click.empty()) m_trackEntry = tracks.Play(REACTION_TRACK, m_Click, false);
  if (!m_Idle.empty()) m_trackEntry = tracks.Queue(REACTION_TRACK, m_Idle, true);
  m_gameOver = true;
  m_isWon = true;
  m_rigBase->SetTargetFPS(WON_FPS);
}

// With two wrong looks, an allowance of 3 and a start from SetWrong(0), the first tap shows wrong
// look 1, the second the right look, the third wrong look 0, and the fourth restarts. The
// restarting tap raises no OnClicked.
void Matchable::Clicked(const Pointer&) {
  if (!IsPartEnabled() || m_gameOver || m_clickLocked) return;
  if (m_clickNo == m_lives) {
    Restart();
    return;
  }
  if (m_currentWrongId < WrongCount()) {
    ClickedWrong(m_currentWrongId);
  } else {
    ClickedCorrect();
  }
  // Raised once the look and m_isCorrect are updated, so that a handler can ask Correct(), but
  // before this tap is in ClickCount().
  OnClicked.Raise(*this);
  ++m_clickNo;
}

void Matchable::ClickedWrong(int index) {
  if (index < 0 || index >= WrongCount()) return;
  m_isCorrect = false;
  m_rigBase->Tracks().ClearAll();
  ShowLookAndReact(m_baseWrong[index]);
  StartClickLock();
  LifeDisplayStep();
  PlaySound(index % 2 == 0 ? m_wrongSound1 : m_wrongSound2);
  m_currentWrongId = index + 1;
  if (m_currentLife <= m_lives) ++m_currentLife;
}

void Matchable::ClickedCorrect() {
  PlaySound(m_correctSound);
  // Another tap starts over at the first wrong look. Unlike SetCorrect, this leaves m_clickNo
  // alone, so the allowance goes on running down.
  m_currentWrongId = 0;
  ShowLookAndReact(m_baseCorrect);
  StartClickLock();
  LifeDisplayStep();
  if (m_currentLife <= m_lives) ++m_currentLife;
  m_isCorrect = true;
}

void Matchable::SpendLife() {
  if (m_currentLife <= m_lives) ++m_currentLife;
}

void Matchable::ShowLookAndReact(const std::string& look) {
  RigTracks& tracks = m_rigBase->Tracks();
  if (!look.empty()) m_trackEntry = tracks.Play(LOOK_TRACK, look, true);
  if (!m_Click.empty()) m_trackEntry = tracks.Play(REACTION_TRACK, m_Click, false);
  if (!m_Idle.empty()) m_trackEntry = tracks.Queue(REACTION_TRACK, m_Idle, true);
}

void Matchable::StartClickLock() {
  m_clickLocked = true;
  StartRoutine(ClickLock());
}

Routine Matchable::ClickLock() {
  co_await Seconds(m_clickAnimDuration);
  m_clickLocked = false;
}

// Must run before m_currentLife is raised: at 0 it plays the first lost-life animation and queues
// the second loop, the first loop being the one SetCorrect shows. Past the end of a list, nothing
// is played from it.
void Matchable::LifeDisplayStep() {
  RigTracks& tracks = m_rigBase->Tracks();
  const auto life = static_cast<std::size_t>(m_currentLife);
  if (life < m_lifeLostAnims.size()) m_trackEntry = tracks.Play(LIVES_TRACK, m_lifeLostAnims[life], false);
  if (life + 1 < m_lifeIdleAnims.size()) m_trackEntry = tracks.Queue(LIVES_TRACK, m_lifeIdleAnims[life + 1], true);
}

void Matchable::PlaySound(core::ActivitySounds sound) { SoundInterface::PlaySoundInterrupt(sound, Owner()); }

void Matchable::Restart() {
  OnFail.Raise(*this);
  // Makes Clicked ignore taps until Reactivate sets it again.
  m_gameOver = true;
  if (!m_baseInactive.empty()) m_trackEntry = m_rigBase->Tracks().Play(LOOK_TRACK, m_baseInactive, true);
  Tween::Scale(this, 0, SHRINK_TIME).Ease(Ease::InBack).Then(this, &Matchable::Reactivate);
}

void Matchable::Reactivate() {
  m_currentLife = 0;
  Tween::Scale(this, m_initialScale, GROW_TIME).Ease(Ease::OutBack);
  if (m_isCorrect) {
    SetCorrect();
  } else {
    SetWrong(Random::Game().Range(0, WrongCount()));
  }
  if (m_trackEntry) m_trackEntry->time = Random::Game().Range(0.0f, LengthOf(m_Idle));
  // A game won while it was away stays won: it takes no more taps.
  m_gameOver = m_isWon;
  m_clickNo = 0;
  m_clickAnimDuration = LengthOf(m_Click);
}

}  // namespace minigames
