/*
 * Opens the parental gate over a small scene, once for each pairing of language and screen shape,
 * and works it with simulated taps. Open() fills m_gate, and the callback it passes fills
 * m_answers. Target(), Slots() and Press() find live objects by name, so they need an open gate.
 * The tests step time themselves, so the pause given to PressKey decides whether a digit lands
 * before, during or after the shake that follows a wrong answer.
 */
#include <sstream>

#include "appshell/bridge/ov_channel_utils.h"
#include "appshell/scripted_layer.h"
#include "baselib/install.h"
#include "commonui/install.h"
#include "commonui/parent_control/parent_control_manager.h"
#include "commonui/parent_control/parent_control_script.h"
#include "commonui/text/i18n.h"
#include "engine/audio/audio.h"
#include "engine/audio/install.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/input/install.h"
#include "engine/render/install.h"
#include "engine/render/screen.h"
#include "engine/tween/install.h"
#include "engine/tween/tween.h"
#include "engine/ui/install.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace commonui {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Digits = std::array<int, ParentControlScript::DIGITS>;

struct GateCase {
  const char* language;
  bool isLandscape;
  Vec2 screen;
};

/// A gate opened from a button of a plain screen, in one language and shape.
class ParentGate : public testing::TestWithParam<GateCase> {
 protected:
  ParentGate() {
    InstallRender();
    InstallInput();
    InstallUi();
    InstallTween();
    InstallAudio();
    baselib::InstallBaselib();
    InstallCommonUi();
    // Scripted before the scene and the gate exist, so that the number words on the gate and those
    // that Target() looks up come from the same language.
    m_layer.answers[appshell::OVChannelUtils::ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE] = GetParam().language;
    Screen::SetSize(GetParam().screen.x, GetParam().screen.y);
    test::LoadSceneText(R"(
- {name: Camera, Camera: {isOrthographic: true}, SoundListener: {}}
- name: Screen
  Canvas: {}
  children: [{name: MoreGames, position: [-500, 500], Image: {picture: ui/buttons/more_games}}]
)");
    Audio::OnStarted.Add([this](SoundClip clip) { m_sounds.emplace_back(clip.Name()); });
  }

  /// Open when its mask is gone.
  void Open() {
    // The callback samples the container's scale because the gate may be gone by the time the test
    // looks. A scale near 0 shows that the answer came after the gate had shrunk, not when the
    // last digit was entered.
    m_gate = ParentControlManager::Show(
        GetParam().isLandscape,
        [this](bool isRight) {
          m_answers.push_back(isRight);
          m_scaleWhenAnswered = Object::Find("Container")->LocalScale().x;
        },
        nullptr, Object::Find("MoreGames"));
    ASSERT_TRUE(m_gate);
    ASSERT_TRUE(test::StepUntil([] { return !Object::Find("Mask"); }, 2));
  }

  /// Read as a grown-up reads them: each word of the target is the word of one digit.
  static Digits Target() {
    std::istringstream words(Object::Find("Target")->GetComponent<Label>()->text);
    Digits digits{};
    std::string word;
    for (int& digit : digits) {
      words >> word;
      // The -1 stays when no number word matches, and the expectation below then fails with the
      // unmatched word in its message.
      digit = -1;
      for (int candidate = 0; candidate < 10; ++candidate) {
        if (I18N::Get(fmt::format("NUM_{}", candidate)) == word) digit = candidate;
      }
      EXPECT_NE(digit, -1) << word;
    }
    return digits;
  }

  static void Press(std::string_view path) {
    test::Tap(Object::Find(path)->GetComponent<UiRect>()->ScreenRect()->Center());
  }
  /// A key's digit arrives a little after the finger lifts.
  static void PressKey(int digit, float pause = 0.3f) {
    Press(fmt::format("Keypad/{}", digit));
    test::StepSeconds(pause);
  }
  static void Enter(const Digits& digits) {
    // The default pause lets each digit arrive before the next key is pressed.
    for (int digit : digits) PressKey(digit);
  }

  /// An empty slot shows as "[]".
  static std::string Slots() {
    std::string shown;
    for (const char* slot : {"First", "Second", "Third"}) {
      const std::string& text = Object::Find(fmt::format("{}/Face/Digit", slot))->GetComponent<Label>()->text;
      // An empty slot's label holds a single space, not an empty string. With only a 4 entered the
      // result is "[4][][]".
      shown += '[' + (text == " " ? "" : text) + ']';
    }
    return shown;
  }

  // Changes the first digit only and wraps at 10, so the result stays enterable and is sure to
  // differ: 9, 4, 2 becomes 0, 4, 2. The other two digits stay right, so one wrong digit must be
  // enough for a refusal.
  static Digits WrongFor(Digits digits) {
    digits[0] = (digits[0] + 1) % 10;
    return digits;
  }

  test::ScriptedLayer m_layer;
  Ref<ParentControlScript> m_gate;
  std::vector<bool> m_answers;
  // Starts at full scale, so the check for a shrunken gate fails if no answer ever sets it.
  float m_scaleWhenAnswered = 1;
  std::vector<std::string> m_sounds;
};

TEST_P(ParentGate, OpensForTheThreeRightDigitsOnly) {
  Open();
  const Digits target = Target();
  const Digits wrong = WrongFor(target);
  const float restX = Object::Find("Container")->LocalPosition().x;

  PressKey(wrong[0]);
  PressKey(wrong[1]);
  EXPECT_EQ(Slots(), fmt::format("[{}][{}][]", wrong[0], wrong[1]));
  EXPECT_FALSE(Tween::IsTweening(*Object::Find("Container")));
  // Pressed without the usual pause, so that the loop below watches the shake from its first
  // frame. The slots going empty mark its end.
  Press(fmt::format("Keypad/{}", wrong[2]));
  float farthest = 0;
  ASSERT_TRUE(test::StepUntil(
      [&] {
        farthest = std::max(farthest, std::abs(Object::Find("Container")->LocalPosition().x - restX));
        return Slots() == "[][][]";
      },
      1));
  EXPECT_GT(farthest, 5);
  EXPECT_FLOAT_EQ(Object::Find("Container")->LocalPosition().x, restX);
  EXPECT_THAT(m_sounds, Contains("wrong"));
  EXPECT_THAT(m_answers, IsEmpty());
  // A wrong attempt keeps the same target; the digits read at the start are still the ones to
  // enter.
  EXPECT_EQ(Target(), target);

  Enter(target);
  ASSERT_TRUE(test::StepUntil([this] { return !m_gate; }, 2));
  EXPECT_THAT(m_answers, ElementsAre(true));
  EXPECT_LT(m_scaleWhenAnswered, 0.01f);
  // The cheer goes on after the gate has gone.
  EXPECT_THAT(m_sounds, Contains("award"));
  const auto sources = Scenes::FindComponents<SoundSource>();
  EXPECT_TRUE(std::ranges::any_of(sources, [](const Ref<SoundSource>& source) { return source->IsPlaying(); }));
}

TEST_P(ParentGate, ATapDuringTheShakeDoesNotSpoilTheNextAttempt) {
  Open();
  const Digits target = Target();
  const Digits wrong = WrongFor(target);
  PressKey(wrong[0]);
  PressKey(wrong[1]);
  // The next digit lands while the body shakes for the wrong one.
  PressKey(wrong[2], 0.05f);
  PressKey(target[0], 0);
  // The early digit replaces the first slot while the other two still show the old attempt. For
  // the target 1, 2, 3 the slots go from [2][2][3] to [1][2][3]: they spell the target, yet the
  // gate stays shut because the new attempt has one digit so far.
  ASSERT_TRUE(
      test::StepUntil([&] { return Slots() == fmt::format("[{}][{}][{}]", target[0], wrong[1], wrong[2]); }, 1));
  EXPECT_TRUE(Tween::IsTweening(*Object::Find("Container")));
  // The end of the shake clears the early digit too, so all three must be entered again.
  ASSERT_TRUE(test::StepUntil([] { return Slots() == "[][][]"; }, 1));

  Enter(target);
  ASSERT_TRUE(test::StepUntil([this] { return !m_gate; }, 2));
  EXPECT_THAT(m_answers, ElementsAre(true));
}

TEST_P(ParentGate, AnAnswerGivenDuringTheShakeIsTakenAsItStands) {
  // The wrong answer comes first because that pass ends by entering the target, while the right
  // one closes the gate during the shake and has nothing left to do.
  for (const bool isRight : {false, true}) {
    SCOPED_TRACE(isRight ? "right" : "wrong");
    Open();
    const Digits target = Target();
    const Digits wrong = WrongFor(target);
    const Vec3 rest = Object::Find("Container")->LocalPosition();
    // Drops the "wrong" sound of the first pass, which would otherwise fail the check that a right
    // answer given during the shake plays none.
    m_sounds.clear();
    PressKey(wrong[0]);
    PressKey(wrong[1]);
    // Each click comes as long after its tap as the shake lasts, so the next three land within the shake.
    PressKey(wrong[2], 0);
    for (int digit : isRight ? target : wrong) PressKey(digit, 0);
    test::StepSeconds(1);
    if (isRight) {
      EXPECT_FALSE(m_gate);
      EXPECT_THAT(m_answers, ElementsAre(true));
      EXPECT_THAT(m_sounds, Not(Contains("wrong")));
      continue;
    }
    EXPECT_EQ(Object::Find("Container")->LocalPosition(), rest);
    EXPECT_EQ(Slots(), "[][][]");
    EXPECT_THAT(m_answers, IsEmpty());
    Enter(target);
    ASSERT_TRUE(test::StepUntil([this] { return !m_gate; }, 2));
    EXPECT_THAT(m_answers, ElementsAre(true));
    // The second pass expects exactly one answer, so the first pass's must go.
    m_answers.clear();
  }
}

TEST_P(ParentGate, TheCloseControlDismissesItWithoutAnAnswer) {
  Open();
  Press("Container/Close");
  ASSERT_TRUE(test::StepUntil([this] { return !m_gate; }, 2));
  // An answer that came late, after the gate had gone, would show up within this second.
  test::StepSeconds(1);
  EXPECT_THAT(m_answers, IsEmpty());
  EXPECT_THAT(m_sounds, Contains("close"));
  EXPECT_THAT(m_sounds, Not(Contains("award")));
}

TEST_P(ParentGate, TakesNoDigitWhileItGrows) {
  // Shown directly, since Open() would wait until the growing is over.
  m_gate = ParentControlManager::Show(GetParam().isLandscape, {}, nullptr, Object::Find("MoreGames"));
  test::StepSeconds(0.2f);
  test::Tap(Screen::Size() / 2.0f);
  test::StepSeconds(1);
  EXPECT_EQ(Slots(), "[][][]");
}

TEST_P(ParentGate, GrowsOutOfItsOriginAndShrinksBackIntoIt) {
  const Vec3 origin = Object::Find("MoreGames")->Position();
  Open();
  // With an origin the gate comes to rest 20 units up; without one it rests at zero, as the next
  // test checks.
  EXPECT_EQ(m_gate->GetComponent<UiRect>()->AnchoredPosition(), Vec2(0, 20));
  EXPECT_FLOAT_EQ(Object::Find("Container")->LocalScale().x, 1);
  const float restDistance = glm::distance(Object::Find("Container")->Position(), origin);

  Press("Container/Close");
  test::StepSeconds(0.1f);
  ASSERT_TRUE(m_gate);
  EXPECT_LT(glm::distance(Object::Find("Container")->Position(), origin), restDistance / 2);
}

TEST_P(ParentGate, GrowsInPlaceWithoutAnOrigin) {
  m_gate = ParentControlManager::Show(GetParam().isLandscape, {});
  ASSERT_TRUE(test::StepUntil([] { return !Object::Find("Mask"); }, 2));
  EXPECT_EQ(m_gate->GetComponent<UiRect>()->AnchoredPosition(), Vec2(0));
  EXPECT_FLOAT_EQ(Object::Find("Container")->LocalScale().x, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ParentGate,
                         testing::Values(GateCase{"english", true, {1280, 720}}, GateCase{"chinese", true, {1024, 768}},
                                         GateCase{"english", false, {720, 1280}},
                                         GateCase{"chinese", false, {768, 1024}}),
                         [](const auto& info) {
                           // Gives names such as "englishWide". Language and shape together must
                           // stay unique, because GoogleTest refuses duplicate parameter names.
                           return fmt::format("{}{}", info.param.language, info.param.isLandscape ? "Wide" : "Tall");
                         });

}  // namespace
}  // namespace commonui
