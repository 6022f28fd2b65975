/*
 * Steps a scene change through its stages and checks which scenes are loaded at each: the loading
 * scene joins the old one, the old one goes once the veil is opaque, and at last the target stands
 * alone. The fixture resets the static flags, which would otherwise carry over from test to test,
 * and gathers the names of unloaded scenes in m_unloaded. A second loading scene uses a subclass
 * to hold the change until the test ends the ad.
 */
#include "commonui/install.h"
#include "commonui/loading/loading_scene_script.h"
#include "engine/render/install.h"
#include "engine/rig/install.h"
#include "engine/tween/install.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/install.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace commonui {

/// Holds the change for an ad until the test lets it go.
class AdLoadingSceneScript : public LoadingSceneScript {
 public:
  using LoadingSceneScript::ProgressTo;

  // Static, so a test can set it before the loading scene has created the script.
  static inline bool isAdWanted = false;

 protected:
  bool CheckShouldShowAds() override { return isAdWanted; }
  void PlayAds() override { IsAdPlaying = true; }
};

namespace {

using testing::ElementsAre;

std::vector<std::string> LoadedScenes() {
  std::vector<std::string> names;
  for (const Ref<Scene>& scene : Scenes::Loaded()) names.push_back(scene->Name());
  return names;
}

class LoadingScene : public testing::Test {
 protected:
  LoadingScene() {
    InstallRender();
    InstallUi();
    InstallTween();
    InstallRig();
    InstallCommonUi();
    RegisterComponents<AdLoadingSceneScript>();
    test::AddAsset("scenes/Loading_WithAd.yaml",
                   R"(
- name: Loading
  Canvas: {}
  CanvasGroup: {alpha: 0}
  AdLoadingSceneScript: {ProgressBar: Bar}
  children: [{name: Bar, UiRect: {size: [600, 60]}, Slider: {interactable: false}}]
)");
    LoadingSceneScript::IsLoading = false;
    LoadingSceneScript::IsAdPlaying = false;
    AdLoadingSceneScript::isAdWanted = false;
    Scenes::OnUnloaded.Add([this](const std::string& name) { m_unloaded.push_back(name); });
  }

  // Null when no loading script is found, which the tests take as the sign that the loading scene
  // has gone.
  static Ref<CanvasGroup> Veil() {
    const Ref<LoadingSceneScript> script = Scenes::FindComponent<LoadingSceneScript>();
    return script ? script->GetComponent<CanvasGroup>() : nullptr;
  }

  std::vector<std::string> m_unloaded;
};

TEST_F(LoadingScene, FadesInOverTheOldSceneDropsItWaitsAndLeavesOnlyTheNewOne) {
  test::LoadScene("Meadow");
  // Forgets whatever loading Meadow reported, so the list holds only what the change itself
  // unloads.
  m_unloaded.clear();
  LoadingSceneScript::Load("Harbour");
  LoadingSceneScript::Load("Meadow");  // ignored while the first change runs
  test::StepFrames(2);
  EXPECT_THAT(LoadedScenes(), ElementsAre("Meadow", "MainApp_LoadingScene"));
  ASSERT_TRUE(Veil());
  EXPECT_LT(Veil()->alpha, 0.5f);

  test::StepSeconds(0.25f);
  // The veil must be opaque by the time the old scene goes, or its disappearance would be seen.
  EXPECT_EQ(Veil()->alpha, 1);
  EXPECT_THAT(m_unloaded, ElementsAre("Meadow"));
  EXPECT_FALSE(Object::Find("MeadowMark"));
  // Its wait of a second holds the target back.
  test::StepSeconds(0.9f);
  EXPECT_FALSE(Object::Find("HarbourMark"));
  // Some 1.15 s have passed since the first two frames, so the target has to appear before about
  // 1.65 s.
  ASSERT_TRUE(test::StepUntil([] { return bool(Object::Find("HarbourMark")); }, 0.5f));
  EXPECT_TRUE(Veil());

  ASSERT_TRUE(test::StepUntil([] { return !Veil(); }, 1));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Harbour"));
  EXPECT_THAT(m_unloaded, ElementsAre("Meadow", "MainApp_LoadingScene"));
  EXPECT_FALSE(Object::Find("Loading"));
  EXPECT_FALSE(LoadingSceneScript::IsLoading);
  // The name is still that of the scene the change left, not of the one it reached.
  EXPECT_EQ(LoadingSceneScript::CurrentSceneName, "Meadow");

  // Being free again, it changes back.
  LoadingSceneScript::Load("Meadow", LoadingSceneScript::DEFAULT_LOADING_SCENE, 0);
  ASSERT_TRUE(test::StepUntil([] { return !LoadingSceneScript::IsLoading; }, 2));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Meadow"));
}

TEST_F(LoadingScene, WithNoActiveSceneNameItUnloadsNothingAndAnAdHoldsTheTarget) {
  AdLoadingSceneScript::isAdWanted = true;
  LoadingSceneScript::Load("Harbour", "Loading_WithAd", 0.1f);
  EXPECT_EQ(LoadingSceneScript::CurrentSceneName, "");
  // Far longer than the wait of 0.1 s, so it is the ad that still holds Harbour back.
  test::StepSeconds(2);
  EXPECT_FALSE(Object::Find("HarbourMark"));
  EXPECT_TRUE(LoadingSceneScript::IsAdPlaying);
  EXPECT_THAT(m_unloaded, testing::IsEmpty());

  // The bar is the subclass's to move.
  const Ref<AdLoadingSceneScript> script = Scenes::FindComponent<AdLoadingSceneScript>();
  script->ProgressTo(0.8f);
  // The bar glides: at 0.15 s it is still on its way, and at 0.35 s it rests on 0.8.
  test::StepSeconds(0.15f);
  EXPECT_GT(script->ProgressBar->Value(), 0.1f);
  EXPECT_LT(script->ProgressBar->Value(), 0.8f);
  test::StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(script->ProgressBar->Value(), 0.8f);

  LoadingSceneScript::IsAdPlaying = false;
  ASSERT_TRUE(test::StepUntil([] { return !LoadingSceneScript::IsLoading; }, 2));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Harbour"));
  // The target's single load took both away, and unloading the loading scene after it found nothing.
  EXPECT_THAT(m_unloaded, ElementsAre("", "Loading_WithAd"));
}

}  // namespace
}  // namespace commonui
