/*
 * Checks the scene helpers by spawning small object trees and comparing with positions worked out
 * by hand, then checks the plane geometry, fast arithmetic and hue conversions on plain numbers.
 * The render or physics module is installed first where a test needs meshes or ray casts. The last
 * test covers the lookup of tween curves, which has to succeed once an asset turns up after a
 * failed attempt.
 */
#include "baselib/helpers/scene_helper.h"

#include "baselib/helpers/tween_curve_utils.h"
#include "engine/physics/body.h"
#include "engine/physics/install.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/install.h"
#include "support/engine_test.h"

namespace baselib {
namespace {

using testing::ElementsAre;

TEST(SceneHelperTest, SearchesDirectChildrenBeforeGoingDeeper) {
  Object& root = test::Spawn("{name: X, children: [{name: A, children: [{name: X}, {name: Y}]}, {name: X}]}");
  // The X under A comes first in depth-first order, yet the direct child wins. The root is not a
  // candidate, although it bears the name too.
  EXPECT_EQ(SceneHelper::FindSceneObjectByNameInAllChildren(root, "X")->Path(), "X/X");
  EXPECT_EQ(SceneHelper::FindSceneObjectByNameInAllChildren(root, "Y")->Path(), "X/A/Y");
  EXPECT_FALSE(SceneHelper::FindSceneObjectByName(root, "Y"));
  EXPECT_FALSE(SceneHelper::FindSceneObjectByNameInAllChildren(nullptr, "Y"));
  EXPECT_FALSE(SceneHelper::InstantiateTemplate("Nothing"));
}

TEST(SceneHelperTest, BoundsLeaveInactiveChildrenOut) {
  InstallRender();
  const Bounds bounds =
      SceneHelper::CalcGamaObjectBoundsInWorld(test::Spawn("{position: [10, 10], scale: 2, Mesh: {size: 2}, children: "
                                                           "[{position: [3, 0]}, {active: false, Mesh: {size: 9}}]}"));
  // The root's mesh spans 10 ± 2. The child has no mesh but still counts as a point at x = 10 + 3
  // * 2 = 16. The inactive mesh would have stretched the minimum to 1.
  EXPECT_EQ(Vec2(bounds.min), Vec2(8, 8));
  EXPECT_EQ(Vec2(bounds.max), Vec2(16, 12));
}

TEST(SceneHelperTest, CombinedCollidersStayWhereTheyWere) {
  InstallPhysics();
  Object& root =
      test::Spawn("{position: [5, 0], scale: 2, children: [{position: [2, 0], MeshCollider: {}, Body: {}}]}");
  const MeshCollider& combined = SceneHelper::CombineMeshCollidersToTarget(root, true);
  test::StepFrames();
  EXPECT_THAT(root.Child(0).Components(), testing::IsEmpty());
  // The child stands at x = 5 + 2 * 2 = 9 in the world. A ray at 9.9 hits the combined collider
  // and one at 7.9 passes it, so both scale and offset were carried over.
  EXPECT_EQ(Physics::CastRay({{9.9f, 0, -5}, FORWARD}).value().collider, &combined);
  EXPECT_FALSE(Physics::CastRay({{7.9f, 0, -5}, FORWARD}));
}

TEST(SceneHelperTest, LayersBecomeBits) {
  EXPECT_EQ(SceneHelper::CalcLayer({}).bits, 0u);
  // The two names give bits 0 and 31: a name that is no layer still sets a bit.
  EXPECT_EQ(SceneHelper::CalcLayer({"Default", "Nonsense"}).bits, 0x80000001u);
}

TEST(SceneHelperTest, LinesAndAngles) {
  Vec2 nearest;
  float distance = 0;
  EXPECT_TRUE(SceneHelper::ClosestPointOnLine({0, 0}, {10, 0}, {5, 3}, nearest, distance));
  EXPECT_EQ(Vec3(nearest, distance), Vec3(5, 0, 3));
  // The foot of the perpendicular falls outside the segment, so the result is false, but the
  // outputs still hold the nearer end and its distance, 5 from the sides 3 and 4.
  EXPECT_FALSE(SceneHelper::ClosestPointOnLine({0, 0}, {10, 0}, {-3, 4}, nearest, distance));
  EXPECT_EQ(Vec3(nearest, distance), Vec3(0, 0, 5));
  EXPECT_FALSE(SceneHelper::ClosestPointOnLine({0, 0}, {0, 10}, {0, 12}, nearest, distance));
  EXPECT_EQ(Vec3(nearest, distance), Vec3(0, 10, 2));

  EXPECT_FLOAT_EQ(SceneHelper::CalcIncludedAngle(RIGHT, FORWARD), 90);
  EXPECT_FLOAT_EQ(SceneHelper::CalcIncludedAngle(Vec2(1, 0), Vec2(-1, 0)), -180);
  // The lines run on past the given points: y = x meets y = 6 - 2x at x = 2. Parallel lines give a
  // value that is not finite.
  EXPECT_EQ(SceneHelper::CalcLineIntersection({0, 0}, {1, 1}, {0, 6}, {1, 4}), Vec2(2, 2));
  EXPECT_FALSE(std::isfinite(SceneHelper::CalcLineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}).x));
}

TEST(SceneHelperTest, Polygons) {
  const std::vector<Vec2> notched = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  EXPECT_TRUE(SceneHelper::IsPointInPoly({3.5f, 2}, notched));
  // This point lies inside the bounding box but above the notch's tip at (2, 1).
  EXPECT_FALSE(SceneHelper::IsPointInPoly({2, 2}, notched));

  const std::vector<Vec2> square = {{0, 2}, {0, 0}, {1, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_THAT(SceneHelper::OptimizePolygon(square, 0.1f), ElementsAre(Vec2(0, 4), Vec2(0, 0), Vec2(4, 0), Vec2(4, 4)));
  // A huge tolerance reduces the polygon to its first point, so callers may get fewer than three.
  EXPECT_THAT(SceneHelper::OptimizePolygon(square, 1000), ElementsAre(Vec2(0, 2)));
}

TEST(SceneHelperTest, QuickArithmeticAndHues) {
  // The angle is cut to whole degrees: 30.9 counts as 30, and -361 below as -1.
  EXPECT_EQ(SceneHelper::HighPerformanceSin(30.9f), 0.5f);
  EXPECT_EQ(SceneHelper::HighPerformanceSin(-361), -0.01745f);
  EXPECT_EQ(SceneHelper::HighPerformanceCos(360), 1);
  EXPECT_NEAR(SceneHelper::Sqrt(4), 2, 0.01);
  // The limit is soft: 2 beyond it yields 0.309, and 50 beyond yields the full extra range of 1.
  EXPECT_NEAR(SceneHelper::Clamp(12, 0, 10, 0.1f, 1), 10.309, 0.001);
  EXPECT_FLOAT_EQ(SceneHelper::Clamp(-50, 0, 10, 0.1f, 1), -1);

  // The sign is dropped, so -120 gives the green of 120; 390 wraps round to 30.
  EXPECT_EQ(SceneHelper::Hue2RGB(-120, 1), (Color{0, 1, 0, 1}));
  EXPECT_EQ(SceneHelper::Hue2RGB(390, 0.5f), (Color{1, 0.5f, 0, 0.5f}));
  EXPECT_EQ(SceneHelper::RGB2Hue({0.5f, 0.5f, 0.5f}), 0);
  for (int hue = 0; hue < 360; hue += 25) EXPECT_NEAR(SceneHelper::RGB2Hue(SceneHelper::Hue2RGB(hue, 1)), hue, 0.01);
}

TEST(TweenCurveUtilsTest, LooksAgainWhileThereAreNoCurves) {
  EXPECT_FALSE(TweenCurveUtils::Get("Arch"));
  test::AddAsset("data/AnimationCurves/Arch.yaml", "curve: [0, 1, 0]");
  ASSERT_TRUE(TweenCurveUtils::GetCurve("Arch"));
  EXPECT_FLOAT_EQ(TweenCurveUtils::GetCurve("Arch")->Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(AnimationCurveAsset::ToCurve(nullptr).Evaluate(0.25f), 0.25f);
}

}  // namespace
}  // namespace baselib
