/*
 * Times one frame in microseconds: a swept sphere, a ray through everything and a step of the
 * engine. main installs rendering and physics and builds the island before it runs the benchmarks,
 * since the timed function dereferences the walker that it finds by name.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/install.h"
#include "engine/physics/physics.h"
#include "engine/render/install.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A frame in which a walker feels its way and a finger points, on an island with a thousand still colliders.
void WalkAmongStillColliders(benchmark::State& state) {
  Object& walker = *Object::Find("Walker");
  std::array<Hit, 8> room;
  float angle = 0;
  for (auto _ : state) {
    // The walker circles at radius 50 by 0.3 degrees a frame, so its collider has moved before
    // each query.
    walker.SetPosition(FromEuler({0, angle += 0.3f, 0}) * FORWARD * 50.0f);
    benchmark::DoNotOptimize(Physics::SweepSphere({walker.Position(), FORWARD}, 0.75f, 0.7f, room));
    benchmark::DoNotOptimize(Physics::CastRayAll({walker.Position() + Vec3(0, 30, -30), Normalized(Vec3(0, -1, 1))}));
    test::StepFrames();
  }
}
BENCHMARK(WalkAmongStillColliders)->Unit(benchmark::kMicrosecond);

void BuildIsland() {
  test::Spawn(R"({name: Island, Outline: {points: [[-70, -60], [70, -70], [60, 70], [-60, 60]]}, GroundCollider: {},
                  children: [{name: Shore, ShoreWall: {outlines: ..}}]})");
  test::Spawn("{name: Walker, CapsuleCollider: {}, Body: {isKinematic: true}}");
  for (int i = 0; i < 1000; ++i) {
    // Thirty-two rocks to a row, 4 apart: for i = 33 the rock stands at (-60, 0, -60).
    test::Spawn("{name: Rock, BoxCollider: {}}").SetPosition(Vec3(i % 32 * 4 - 64, 0, i / 32 * 4 - 64));
  }
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  test::SetUpEngine();
  engine::InstallRender();
  engine::InstallPhysics();
  engine::BuildIsland();
  benchmark::RunSpecifiedBenchmarks();
}
