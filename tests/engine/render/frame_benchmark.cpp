/*
 * Measures the processor time of a frame in a crowded scene and sets it against a yardstick, a
 * frame with the camera off and one half-transparent picture over the whole screen. The engine is
 * set up and its modules installed first; the benchmark then builds the scene, takes its coverage
 * once, and in each round times yardstick, logic, and logic with drawing. The sums are kept by
 * hand and reported as counters, since the library's own time lumps the three together.
 */
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/input/install.h"
#include "engine/render/camera.h"
#include "engine/render/install.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/rig/install.h"
#include "engine/ui/install.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr int OBJECTS = 5000, RIGS_IN_VIEW = 50, SPRITES_IN_VIEW = 500;
constexpr int FRAMES_AT_A_TIME = 2;
/// Scales at which the sprites and rigs together cover about half of the screen.
constexpr float SPRITE_SCALE = 0.62f, RIG_SCALE = 1;

/// By all threads, which is where a software driver does its work.
double CpuMilliseconds(const std::function<void()>& frame) {
  const std::clock_t start = std::clock();
  for (int i = 0; i < FRAMES_AT_A_TIME; ++i) frame();
  // With 1,000,000 clocks to the second, 24,000 clocks over the two frames come to 12 ms a frame.
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / FRAMES_AT_A_TIME;
}

Vec3 GroundInView(Random& random) {
  // The braces fix the order of the two draws, x before y, so a seed gives the same points
  // everywhere.
  const Ray ray = Camera::Main()->ScreenToRay(Screen::Size() * Vec2{random.Value(), random.Value()});
  // Solves origin.y + t * direction.y = 0: from a height of 20, a direction.y of -0.5 gives t =
  // 40. The ray must point downwards, as a level one would divide by zero.
  return ray.PointAt(-ray.origin.y / ray.direction.y);
}

/// Every object that is not in view is a sprite too, which culling has to turn down.
void BuildBusyScene() {
  test::LoadSceneText(R"(
- {name: Camera, position: [0, 20, -35], rotation: [30, 0, 0], Camera: {}}
- name: Ground
  Sea: {}
  Outline: [[-120, -40], [120, -40], [120, 110], [-120, 110]]
  Land: {})");
  Random random(1);
  for (int i = 0; i < RIGS_IN_VIEW; ++i) {
    Object& figure = test::Spawn("{name: Figure, RigRenderer: {rig: baby, skin: Tiger, animation: Idle}}");
    figure.SetPosition(GroundInView(random));
    figure.SetLocalScale(RIG_SCALE);
  }
  const std::array pictures{Picture::Find("samples/bush"), Picture::Find("samples/palm"),
                            Picture::Find("samples/house")};
  for (int i = RIGS_IN_VIEW; i < OBJECTS; ++i) {
    Object& object = Object::Create("Scenery");
    // Drawn even for the 500 sprites that then take a place in view, so it advances the random
    // sequence for each sprite.
    const Vec3 outOfView{random.Range(80.0f, 300.0f), 0, random.Range(-100.0f, 100.0f)};
    object.SetPosition(i < RIGS_IN_VIEW + SPRITES_IN_VIEW ? GroundInView(random) : outOfView);
    Sprite& sprite = object.AddComponent<Sprite>();
    sprite.picture = random.Pick(pictures);
    // Dividing by the geometric mean of the sides gives every picture the same area: one of 4 by 1
    // is scaled by 1.364 / 2 and covers about 1.86, as does one of 2 by 2. The picture must be
    // picked before this.
    object.SetLocalScale(SPRITE_SCALE * 2.2f / std::sqrt(sprite.picture.Size().x * sprite.picture.Size().y));
  }
  test::StepFrames();
}

/// The share of the screen that differs from the bare ground.
double Coverage() {
  Object& ground = *Object::Find("Ground");
  ground.SetActive(false);
  const Bitmap shot = Rendering::Screenshot();
  ground.SetActive(true);
  double covered = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) covered += shot.Pixel(x, y) != BLACK;
  }
  return covered / (shot.Width() * shot.Height());
}

/// The yardstick and the scene take turns, so that whatever else the machine does weighs on both alike.
void BusyFrame(benchmark::State& state) {
  BuildBusyScene();
  const Ref<Camera> camera = Camera::Main();
  const Picture veil(std::make_shared<Texture>(Bitmap(Screen::Width(), Screen::Height(), WHITE.WithAlpha(0.5f))));
  // The listener holds references to locals of this function, so it has to be cleared before the
  // function returns.
  Rendering::OnOverlay.Add([&](DrawList& list) {
    if (!camera->IsEnabled()) list.AddPicture(veil, {Vec2(0), Screen::Size()}, {Vec2(0), Vec2(1)}, WHITE);
  });
  state.counters["coverage"] = Coverage();
  Rendering::DrawFrame();

  double yardstick = 0, logic = 0, frame = 0;
  for ([[maybe_unused]] const auto round : state) {
    camera->SetEnabled(false);
    yardstick += CpuMilliseconds(Rendering::DrawFrame);
    camera->SetEnabled(true);
    logic += CpuMilliseconds([] { test::StepFrames(); });
    frame += CpuMilliseconds([] {
      test::StepFrames();
      Rendering::DrawFrame();
    });
  }
  state.counters["yardstick_ms"] = {yardstick, benchmark::Counter::kAvgIterations};
  state.counters["logic_ms"] = {logic, benchmark::Counter::kAvgIterations};
  state.counters["frame_ms"] = {frame, benchmark::Counter::kAvgIterations};
  // Both sums span the same rounds, so their ratio needs no averaging: 1800 ms against 1200 ms is
  // 1.5.
  state.counters["yardsticks"] = frame / yardstick;
  // Read after the loop, whose last drawing is of the full scene and not of the yardstick.
  state.counters["draw_calls"] = Rendering::DrawCalls();
  Rendering::OnOverlay.Clear();
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  constexpr int ROUNDS = 100;
  test::SetUpEngine();
  engine::InstallRender();
  engine::InstallInput();
  engine::InstallUi();
  engine::InstallRig();
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BusyFrame", engine::BusyFrame)->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
}
