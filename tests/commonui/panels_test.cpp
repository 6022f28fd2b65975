/*
 * Spawns a full screen panel from text and checks how it fits the screen, fades, counts its touch
 * locks, runs its callbacks and is destroyed, then turns to the icon button and the records read
 * from templates. OpenFullScreenPanel makes inherited members public so that the tests can reach
 * them. A panel spawns hidden, and Open and Close either fade over about half a second or, given
 * false, finish within the call. The fixture scripts the answer to the language request and notes
 * the name of each sound that starts.
 */
#include "appshell/bridge/ov_channel_utils.h"
#include "appshell/scripted_layer.h"
#include "baselib/install.h"
#include "commonui/install.h"
#include "commonui/panels/base_full_screen_panel.h"
#include "commonui/panels/icon_text_button.h"
#include "commonui/panels/label_info.h"
#include "commonui/panels/particle_info.h"
#include "commonui/text/i18n.h"
#include "engine/assets/node.h"
#include "engine/audio/audio.h"
#include "engine/audio/install.h"
#include "engine/audio/sound_clip.h"
#include "engine/input/install.h"
#include "engine/particles/install.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/install.h"
#include "engine/render/screen.h"
#include "engine/tween/install.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/install.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace commonui {

/// Opens the panel's insides to the tests.
class OpenFullScreenPanel : public BaseFullScreenPanel {
 public:
  using BaseFullScreenPanel::_mFitRatio;
  using BaseFullScreenPanel::_mLockCount;
  using BaseFullScreenPanel::LoadParticle;
  using BaseFullScreenPanel::RegisterOnBeginClose;
  using BaseFullScreenPanel::RegisterOnEndClose;
  using BaseFullScreenPanel::RegisterOnEndOpen;
};

namespace {

using testing::ElementsAre;

/// A panel designed for 4:3, of a background and the content before it.
constexpr std::string_view PANEL = R"(
name: Panel
Canvas: {}
CanvasScaling: {referenceSize: [2048, 1536]}
CanvasGroup: {}
SoundSource: {}
OpenFullScreenPanel: {RootCanvas: ., RootCanvasScaler: ., ContainerCanvasGroup: ., BgImgNode: Bg, EntityNode: Entity}
children:
  - {name: Bg, UiRect: {anchor: stretch}, Image: {color: "#55c4f5"}}
  - {name: Entity, UiRect: {size: [400, 400]}, Image: {color: "#ffffff"}}
)";

class Panels : public testing::Test {
 protected:
  Panels() {
    InstallRender();
    InstallInput();
    InstallUi();
    InstallTween();
    InstallAudio();
    InstallParticles();
    baselib::InstallBaselib();
    InstallCommonUi();
    RegisterComponents<OpenFullScreenPanel>();
    // Set before the scene is loaded, so the answer is ready for whatever asks for the language.
    m_layer.answers[appshell::OVChannelUtils::ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE] = "english";
    test::LoadSceneText("- {name: Camera, Camera: {isOrthographic: true}, SoundListener: {}}");
    Audio::OnStarted.Add([this](SoundClip clip) { m_sounds.emplace_back(clip.Name()); });
  }

  Ref<OpenFullScreenPanel> MakePanel() { return test::Spawn(PANEL).GetComponent<OpenFullScreenPanel>(); }

  // Both flags must be on; a panel that is hidden, fading or locked fails this.
  static bool IsTouchable(const CanvasGroup& group) { return group.interactable && group.catchesPointer; }

  test::ScriptedLayer m_layer;
  std::vector<std::string> m_sounds;
};

// The expected scales come from the design's aspect, 2048 / 1536 = 1.333, divided by the screen's.
// At 1680 by 720 the screen's is 2.333, so the content shrinks to 0.571 and the background stays
// at 1. At 768 by 1024 it is 0.75, so the background grows to 1.778 and the content stays at 1.
struct FitCase {
  Vec2 screen;
  float entityScale;
  float bgScale;
};

class PanelFit : public Panels, public testing::WithParamInterface<FitCase> {};

TEST_P(PanelFit, ShrinksTheContentOnAWiderScreenAndGrowsTheBackgroundOnANarrowerOne) {
  // The size comes first because the scales are read straight after the panel is made, with no
  // frame stepped here in between.
  Screen::SetSize(int(GetParam().screen.x), int(GetParam().screen.y));
  const Ref<OpenFullScreenPanel> panel = MakePanel();
  EXPECT_NEAR(Object::Find("Entity")->LocalScale().x, GetParam().entityScale, 1e-4f);
  EXPECT_NEAR(Object::Find("Bg")->LocalScale().y, GetParam().bgScale, 1e-4f);
  const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>();
  // The template writes no alpha, so it is the panel that hides itself until it is opened.
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(IsTouchable(*group));
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelFit,
                         testing::Values(FitCase{{1024, 768}, 1, 1},                        // the design's shape
                                         FitCase{{1680, 720}, (4.0f / 3) / (7.0f / 3), 1},  // 21:9
                                         FitCase{{768, 1024}, 1, (4.0f / 3) / 0.75f}));     // portrait

// On the portrait screen the effect's scale is 0.75 / 1.333 = 0.5625, the inverse of the
// background's 1.778. On the wider one it keeps its size, although the content there shrinks.
TEST_F(Panels, AnEffectIsShrunkAsTheBackgroundGrowsOnlyOnANarrowerScreen) {
  test::AddAsset("templates/Sparkle.yaml", "name: Sparkle\nParticleEmitter: {pictures: [particles/sparkle]}\n");
  for (const auto& [screen, scale] :
       {std::pair{Vec2(768, 1024), 0.75f / (4.0f / 3)}, std::pair{Vec2(1680, 720), 1.0f}}) {
    Screen::SetSize(int(screen.x), int(screen.y));
    const Ref<OpenFullScreenPanel> panel = MakePanel();
    const Ref<ParticleEmitter> sparkle = panel->LoadParticle("Sparkle", *Object::Find("Entity"));
    ASSERT_TRUE(sparkle);
    EXPECT_EQ(sparkle->Owner().Parent().Get(), Object::Find("Entity").Get());
    EXPECT_NEAR(sparkle->Owner().LocalScale().x, scale, 1e-4f) << screen.x;
    // An unknown name gives an empty reference and leaves the panel usable.
    EXPECT_FALSE(panel->LoadParticle("NoSuchEffect", panel->Owner()));
    // The old panel must be gone before the next pass, or looking up Entity by name could find the
    // wrong one.
    panel->Owner().Destroy();
    test::StepFrames();
  }
}

TEST_F(Panels, FadesInThenTakesTouchesAndRunsEachOneShotCallbackOnce) {
  const Ref<OpenFullScreenPanel> panel = MakePanel();
  const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>();
  std::vector<std::string> calls;
  panel->RegisterOnEndOpen([&] { calls.push_back("first"); });
  panel->RegisterOnEndOpen([&] { calls.push_back("second"); });
  // Left without an unlock on purpose, to show below what the end of the fade does with it.
  panel->LockTouch();
  panel->Open();
  // Halfway through the fade: partly visible, not yet touchable, and no end callback run.
  test::StepSeconds(0.25f);
  EXPECT_GT(group->alpha, 0.1f);
  EXPECT_LT(group->alpha, 0.9f);
  EXPECT_FALSE(IsTouchable(*group));
  EXPECT_THAT(calls, testing::IsEmpty());
  test::StepSeconds(0.35f);
  EXPECT_EQ(group->alpha, 1);
  // The end of the fade lets touches in even with a lock outstanding.
  EXPECT_TRUE(IsTouchable(*group));
  // Callbacks run in the order in which they were registered.
  EXPECT_THAT(calls, ElementsAre("first", "second"));
  EXPECT_THAT(m_sounds, ElementsAre("popup"));

  panel->Close(false);
  // Without the fade the panel is hidden by the time Close returns.
  EXPECT_EQ(group->alpha, 0);
  panel->Open();
  test::StepSeconds(0.6f);
  EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST_F(Panels, AOneShotCallbackThatOpensThePanelAgainRunsOnce) {
  const Ref<OpenFullScreenPanel> panel = MakePanel();
  int calls = 0;
  // Opening without the fade reaches its end within the call, so this callback re-enters the code
  // that is running it. It must be off the list by then, or each run would start another without
  // end.
  panel->RegisterOnEndOpen([&] {
    ++calls;
    panel->Open(false);
  });
  panel->Open(false);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(Panels, EachLockTakesAnUnlockAndAnUnlockWithoutALockChangesNothing) {
  const Ref<OpenFullScreenPanel> panel = MakePanel();
  const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>();
  panel->Open(false);
  EXPECT_TRUE(IsTouchable(*group));
  panel->UnlockTouch();
  // The count stops at 0. At -1, the next lock would only bring it back to 0 and block nothing.
  EXPECT_EQ(panel->_mLockCount, 0);
  EXPECT_TRUE(IsTouchable(*group));
  // Two locks and one unlock leave a count of 1, so the panel stays closed to touches until the
  // second unlock.
  panel->LockTouch();
  panel->LockTouch();
  panel->UnlockTouch();
  EXPECT_FALSE(IsTouchable(*group));
  panel->UnlockTouch();
  EXPECT_TRUE(IsTouchable(*group));
  panel->LockTouch();
  EXPECT_EQ(panel->_mLockCount, 1);
}

TEST_F(Panels, ClosingAtOnceRaisesBothEventsBeforeThePanelGoes) {
  const Ref<OpenFullScreenPanel> panel = MakePanel();
  panel->Open(false);
  std::vector<std::string> calls;
  panel->RegisterOnBeginClose([&] { calls.push_back("begin"); });
  // Tells whether the owner was already being destroyed when the event came; the panel is captured
  // by value so the callback has its own reference to ask.
  panel->RegisterOnEndClose([&, panel] { calls.push_back(panel->Owner().IsBeingDestroyed() ? "gone" : "end"); });
  panel->Close(false);
  EXPECT_THAT(calls, ElementsAre("begin", "end"));
  test::StepFrames();
  // The reference turns false once a frame has destroyed the panel; until then the callbacks could
  // still use it.
  EXPECT_FALSE(panel);
}

TEST_F(Panels, ClosingWithTheFadeEndsItAfterHalfASecond) {
  const Ref<OpenFullScreenPanel> panel = MakePanel();
  panel->Open(false);
  bool isEnded = false;
  panel->RegisterOnEndClose([&] { isEnded = true; });
  panel->Close();
  // Touches stop as soon as closing begins, not when the fade ends.
  EXPECT_FALSE(IsTouchable(*panel->GetComponent<CanvasGroup>()));
  // At 0.3 s the fade is still running and the panel exists; at 0.6 s the event has come and the
  // panel is gone.
  test::StepSeconds(0.3f);
  EXPECT_FALSE(isEnded);
  ASSERT_TRUE(panel);
  test::StepSeconds(0.3f);
  EXPECT_TRUE(isEnded);
  EXPECT_FALSE(panel);
  // Only the closing made a sound: opening without the fade plays no popup.
  EXPECT_THAT(m_sounds, ElementsAre("close"));
}

TEST_F(Panels, AnIconTextButtonShowsItsCaptionAndIconAndCallsBackOnRelease) {
  test::LoadSceneText(R"(
- {name: Camera, Camera: {isOrthographic: true}}
- name: Screen
  Canvas: {}
  children:
    - name: Button
      UiRect: {size: [300, 300]}
      Image: {picture: ui/buttons/more_games}
      IconTextButton: {btnName: Caption, icon: Icon}
      children:
        - {name: Icon, UiRect: {size: [200, 200]}, Image: {}}
        - {name: Caption, position: [0, -200], UiRect: {size: [300, 80]}, Label: {text: old, fontSize: 40}}
)");
  const Ref<IconTextButton> button = Object::Find("Button")->GetComponent<IconTextButton>();
  const Picture icon = Picture::Find("ui/buttons/more_games");
  int clicks = 0;
  button->Set(
      icon, "TAP_TO_PLAY", [&] { ++clicks; }, 56);
  EXPECT_EQ(button->icon->picture, icon);
  EXPECT_EQ(button->btnName->text, I18N::Get("TAP_TO_PLAY"));
  // A key the table lacks gives an empty text, so the comparison above would also pass with two
  // empty strings; this rules that out.
  EXPECT_NE(button->btnName->text, "");
  EXPECT_EQ(button->btnName->font.Path(), I18N::Font(true).Path());
  EXPECT_EQ(button->btnName->fontSize, 56);
  test::Tap(Object::Find("Button")->GetComponent<UiRect>()->ScreenRect()->Center());
  // The callback may come some frames after the tap, so the test waits for it and then checks that
  // it came just once.
  ASSERT_TRUE(test::StepUntil([&] { return clicks > 0; }, 1));
  EXPECT_EQ(clicks, 1);

  // Only what is given changes; a key the table lacks gives its empty answer.
  button->Set({}, "NO_SUCH_KEY");
  EXPECT_EQ(button->icon->picture, icon);
  EXPECT_EQ(button->btnName->text, "");
  EXPECT_EQ(button->btnName->fontSize, 56);
}

// Needs none of the fixture's modules, since the records are read straight from parsed text.
TEST(PanelRecords, ReadWhatATemplateWritesAndDefaultToNothing) {
  const auto particle = LoadValue<ParticleInfo>(Node::Parse("{localPosition: [1, 2, 3]}", "particle"));
  EXPECT_EQ(particle.localPosition, Vec3(1, 2, 3));
  // A scale that is not written is 1 on each axis, so it neither shrinks nor hides the effect.
  EXPECT_EQ(particle.localScale, Vec3(1));
  const auto label = LoadValue<LabelInfo>(Node::Parse("{text: SKIP}", "label"));
  EXPECT_EQ(label.text, "SKIP");
  // The default colour is zero in its alpha as well, not an opaque black.
  EXPECT_EQ(label.color, (Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace commonui
