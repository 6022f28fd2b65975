/*
 * Runs a three-digit entry check on a panel. Start draws the target digits, shows them as words
 * and hooks up the keypad; each tap then goes through OnNumberClicked, which stores the digit and
 * redraws the slots. The third digit leads to CheckEntry, which either closes the panel with the
 * success callbacks chained onto OnClosed, or shakes the container and lets OnShakeEnded clear the
 * attempt. m_clickCount is both the number of digits entered and the index of the next slot.
 */
#include "commonui/parent_control/parent_control_script.h"

#include <charconv>

#include "baselib/helpers/extensions.h"
#include "commonui/text/i18n.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace commonui {
namespace {

constexpr float SHAKE_SECONDS = 0.2f;
constexpr ShakeStyle WRONG_SHAKE{.strength = {30, 0, 0}, .vibrato = 50, .randomness = 90, .fadesOut = true};
constexpr int DIGIT_COUNT = 10;

// The whole name must be a number from 0 to 9. "7" gives 7; "12" is out of range, "7a" leaves a
// character unread, and an empty name fails to parse, so these give no digit.
std::optional<int> DigitOf(std::string_view name) {
  int digit = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), digit);
  if (error != std::errc{} || end != name.data() + name.size() || digit < 0 || digit >= DIGIT_COUNT) return {};
  return digit;
}

}  // namespace

void ParentControlScript::Describe(Fields<ParentControlScript>& fields) {
  fields.Base<BasePanel>();
  fields.Required("title1", &ParentControlScript::m_title1);
  fields.Required("title2", &ParentControlScript::m_title2);
  fields.Required("displayText", &ParentControlScript::m_displayText);
  fields.Required("numBtns", &ParentControlScript::m_numBtns);
  fields.Required("targetTexts", &ParentControlScript::m_targetTexts);
}

void ParentControlScript::Show(bool /*isChinese*/, Ref<Object> origin) {
  mOrigin = origin;
  StartRoutine(Open(origin));
}

Routine ParentControlScript::Start() {
  m_title1->text = I18N::Get("PARENT_VERIFY");
  m_title2->text = I18N::Get("NUM_CONTINUE");
  // Drawn once per Start. A wrong entry keeps the same target, so the words on screen stay true
  // for the next attempt.
  m_targetNums = GenerateNums();
  EmptySlots();
  std::array<std::string, DIGITS> words;
  for (int i = 0; i < DIGITS; ++i) words[i] = I18N::Get(fmt::format("NUM_{}", m_targetNums[i]));
  // Chinese words are one or two characters, so they stand further apart to be read as three.
  m_targetTexts->text = I18N::isChinese() ? fmt::format("{}         {}         {}", words[0], words[1], words[2])
                                          : fmt::format("{}     {}     {}", words[0], words[1], words[2]);
  for (const Ref<Graphic>& button : m_numBtns) {
    baselib::Extensions::OnUpClick(button->Owner(),
                                   [this](Object& pressed, const Pointer&) { OnNumberClicked(pressed); });
  }
  // StopShake puts the container back here, so this must be read while no shake is moving it.
  m_restPosition = container->Owner().LocalPosition();
  co_await BasePanel::Start();
}

std::array<int, ParentControlScript::DIGITS> ParentControlScript::GenerateNums() {
  std::array<int, DIGITS> digits{};
  // Each digit is drawn on its own, so a target may repeat one, as in 4, 4, 7.
  for (int& digit : digits) digit = Random::Game().Range(0, DIGIT_COUNT);
  return digits;
}

std::string ParentControlScript::GetDisplay(int index) const {
  // at() throws for an index outside 0 to 2.
  const int digit = m_displayNums.at(index);
  return digit == EMPTY ? " " : std::to_string(digit);
}

bool ParentControlScript::ValidateInput(const std::string& input) const {
  // The digits are compared as joined text: targets 4, 0 and 7 match only "407". An empty slot
  // adds a space, so an incomplete entry can't match.
  return input == fmt::format("{}{}{}", m_targetNums[0], m_targetNums[1], m_targetNums[2]);
}

void ParentControlScript::OnNumberClicked(const Object& button) {
  PlaySound("button");
  const std::optional<int> digit = DigitOf(button.name);
  // A button whose name is no digit still clicks but leaves the entry as it was.
  if (!digit) return;
  m_displayNums[m_clickCount++] = *digit;
  RefreshSlots();
  if (m_clickCount < DIGITS) return;
  // Reset before the check, because taps are still accepted during the shake: the next one must go
  // to slot 0, not past the end of the array.
  m_clickCount = 0;
  CheckEntry();
}

void ParentControlScript::CheckEntry() {
  // Three quick taps can finish a new entry while the last shake still runs, so the container goes
  // back to rest before either outcome.
  StopShake();
  if (ValidateInput(GetDisplay(0) + GetDisplay(1) + GetDisplay(2))) {
    // The callback already set is moved into the new one, since plain assignment would lose it. On
    // closing, the sound comes first, then OnValidated, then the earlier callback.
    Callback previous = std::move(OnClosed);
    OnClosed = [this, previous = std::move(previous)] {
      PlayParting("award");
      if (OnValidated) OnValidated(true);
      if (previous) previous();
    };
    Close();
    return;
  }
  m_shake = Tween::ShakePosition(container, SHAKE_SECONDS, WRONG_SHAKE).Then(this, &ParentControlScript::OnShakeEnded);
}

void ParentControlScript::OnShakeEnded() {
  PlaySound("wrong");
  EmptySlots();
  // Digits tapped during the shake belong to the attempt that it answers.
  m_displayNums.fill(EMPTY);
  // Without this, one digit tapped during the shake would leave the count at 1 and the next
  // attempt would start in the second slot.
  m_clickCount = 0;
}

void ParentControlScript::StopShake() {
  // A shake begun during another would come to rest where that one had got to.
  if (!m_shake.IsRunning()) return;
  m_shake.Cancel();
  container->Owner().SetLocalPosition(m_restPosition);
}

// Clears only the labels; the stored digits and the count are left to the caller.
void ParentControlScript::EmptySlots() {
  for (const Ref<Label>& slot : m_displayText) slot->text.clear();
}

void ParentControlScript::RefreshSlots() {
  // Bounded by both sizes, so a layout with fewer than three labels is not overrun.
  for (int i = 0; i < DIGITS && i < std::ssize(m_displayText); ++i) m_displayText[i]->text = GetDisplay(i);
}

void ParentControlScript::PlayParting(std::string_view clipName) {
  const Ref<SoundSource> source = mAudioSource();
  // Nothing is played when the panel has no source or its source is still busy.
  if (!source || source->IsPlaying()) return;
  if (const SoundClip old = source->Clip()) old.Unload();
  const SoundClip clip = SoundClip::Find(clipName);
  if (!clip) return;
  // The sound gets an object of its own, which is destroyed after the clip's length, so it doesn't
  // depend on the panel's source.
  Object& voice = Object::Create(std::string(clipName));
  SoundSource& parting = voice.AddComponent<SoundSource>();
  parting.volume = source->volume;
  parting.PlayOver(clip);
  voice.DestroyAfter(static_cast<float>(clip.Length()));
}

}  // namespace commonui
