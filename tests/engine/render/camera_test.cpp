/*
 * Checks how a camera maps between world, screen and clip space, how much it sees, which camera is
 * the main one, and how sprites notice visibility and turn to face the view. The conversions are
 * held against one another and against the matrix for drawing, so that pointing and drawing cannot
 * drift apart. The sprite tests change the scene or the camera and then read notices or the draw
 * matrix, without looking at pixels.
 */
#include "engine/render/camera.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine {
namespace {

using CameraTest = RenderFixture;

TEST_F(CameraTest, ConversionsRaysAndTheDrawnProjectionAgree) {
  for (const char* isOrthographic : {"false", "true"}) {
    // Scale 0 on the camera's object must not reach its conversions, which would otherwise
    // collapse.
    const Ref<Camera> camera =
        test::Spawn(fmt::format("{{name: C, position: [3, 20, -35], rotation: [30, 10, 0], scale: 0, "
                                "Camera: {{isOrthographic: {}}}}}",
                                isOrthographic))
            .GetComponent<Camera>();
    const Vec3 point(12, 1, 2);
    const Vec3 onScreen = camera->WorldToScreen(point);
    // The point lies right of and above the screen's middle, where a flipped axis would show.
    EXPECT_GT(onScreen.x, 100);
    EXPECT_GT(onScreen.y, 50);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-3f);

    const Ray ray = camera->ScreenToRay(onScreen);
    EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3f);

    const Vec4 clip = camera->WorldToClip(camera->Aspect()) * Vec4(point, 1);
    // Dividing by w gives -1 to 1; halving and adding 0.5 brings that to the viewport's 0 to 1.
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera->WorldToViewport(point))), 1e-4f);
  }
}

TEST_F(CameraTest, AnOrthographicViewKeepsItsLeastWidthOnANarrowScreenAndItsHeightOnAWideOne) {
  const Ref<Camera> camera =
      test::Spawn("{name: C, Camera: {isOrthographic: true, orthographicSize: 5, minimumWidth: 12}}")
          .GetComponent<Camera>();
  EXPECT_EQ(camera->ViewSizeAt(1), Vec2(20, 10)) << "2:1 is wide enough";
  Screen::SetSize(100, 200);
  // A half height of 5 would give a view 5 wide and 10 high on this 1:2 screen; the width is
  // raised to 12 and the height follows to 24.
  EXPECT_EQ(camera->ViewSizeAt(1), Vec2(12, 24));
  const Vec3 corner = camera->ScreenToWorld({100, 200, 1});
  EXPECT_NEAR(corner.x, 6, 1e-4f);
  EXPECT_NEAR(corner.y, 12, 1e-4f);
  const Vec4 clip = camera->WorldToClip(camera->Aspect()) * Vec4(6, 12, 1, 1);
  EXPECT_NEAR(clip.x / clip.w, 1, 1e-4f) << "what is drawn agrees";
}

TEST_F(CameraTest, TheMainCameraIsTheActiveOne) {
  Object& first = test::Spawn("{name: First, Camera: {}}");
  test::Spawn("{name: Side, Camera: {isMain: false}}");
  Object& second = test::Spawn("{name: Second, Camera: {}}");
  EXPECT_EQ(Camera::Main()->Owner().name, "First");
  first.SetActive(false);
  EXPECT_EQ(Camera::Main()->Owner().name, "Second");
  second.DestroyNow();
  // First is inactive, Second is gone and Side is not marked as main, so none is left.
  EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, VisibilityIsNoticedWithoutDrawingAndInvisibleOnlyFollowsVisible) {
  LoadFlatScene("- {name: Bush, position: [30, 0, 0], Sprite: {picture: samples/bush}}");
  Sprite& sprite = Get<Sprite>("Bush");
  std::string notices;
  sprite.OnBecameVisible.Add([&] { notices += '+'; });
  sprite.OnBecameInvisible.Add([&] { notices += '-'; });
  const auto after = [&](const std::function<void()>& change) {
    change();
    test::StepFrames(2);
    // Hands over the notices and empties the string, so each check sees those of its own change.
    return std::exchange(notices, "");
  };

  EXPECT_EQ(after([] {}), "");
  EXPECT_EQ(after([&] { sprite.Owner().SetPosition({10.5f, 0, 0}); }), "+") << "its edge is in view";
  EXPECT_EQ(after([&] { Camera::Main()->cullingMask = LayerMask::Of({"UI"}); }), "-");
  EXPECT_EQ(after([&] { Camera::Main()->cullingMask = {}; }), "+");
  EXPECT_EQ(after([&] { sprite.Owner().SetLocalScale({1, 1, 0}); }), "");
  EXPECT_EQ(after([&] { sprite.Owner().SetPosition({0, 0, -20}); }), "-") << "it is behind the camera";
  EXPECT_EQ(Texture::UploadedCount(), 0);
}

TEST_F(CameraTest, UprightArtFacesATiltedCameraAndGroupsTipAsOne) {
  test::LoadSceneText(R"(
- {name: Camera, position: [0, 20, -35], rotation: [30, 0, 0], Camera: {}}
- {name: Plain, Sprite: {}}
- {name: Tipped, rotation: [30, 0, 0], Sprite: {}}
- {name: Mirrored, scale: [-1, 1, 1], Sprite: {}}
- {name: Flat, Sprite: {facing: Ground}}
- {name: Group, RenderGroup: {}, children: [{name: Door, position: [0, 2, 0], Sprite: {}}]})");
  const Vec3 up = Camera::Main()->Owner().Up();
  // Where each sprite's corner (1, 1) should land. An upright sprite leans along the camera's up,
  // and one already tipped by 30 degrees lands the same. Door sits 2 up in its group and its
  // corner 1 more, so it is 3 along the tipped up.
  const std::map<std::string, Vec3> corners{{"Plain", RIGHT + up},
                                            {"Tipped", RIGHT + up},
                                            {"Mirrored", -RIGHT + up},
                                            {"Flat", RIGHT + FORWARD},
                                            {"Door", RIGHT + up * 3.0f}};
  for (const auto& [name, expected] : corners) {
    const Vec3 corner = Get<Sprite>(name).DrawMatrix(Camera::Main().Get()) * Vec4(1, 1, 0, 1);
    EXPECT_LT(glm::distance(corner, expected), 1e-4f) << name;
  }
}

}  // namespace
}  // namespace engine
