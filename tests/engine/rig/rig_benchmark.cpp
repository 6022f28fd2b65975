/*
 * Times two things: a frame of logic with many animated rigs, and the parsing of one rig from its
 * text. main sets up the engine, installs rendering and rigs and spawns a camera before it runs
 * the benchmarks, since spawning a RigRenderer depends on that setup.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/render/install.h"
#include "engine/rig/install.h"
#include "engine/rig/rig_renderer.h"
#include "engine/skeleton/format/rig_reader.h"
#include "support/engine_test.h"

namespace {

/// One frame of logic for fifty of the largest rig, each with two tracks and its visibility tested.
void FiftyCreatures(benchmark::State& state) {
  constexpr int COUNT = 50;
  std::vector<engine::Ref<engine::RigRenderer>> creatures;
  for (int i = 0; i < COUNT; ++i) {
    engine::Object& object =
        test::Spawn("{name: A, RigRenderer: {rig: creature, animation: WalkRight, startsAtRandom: true}}");
    creatures.push_back(object.GetComponent<engine::RigRenderer>());
    creatures.back()->Tracks().Play(3, "BasketIdleItem2", true);
    creatures.back()->OnBecameVisible.Add([] {});
  }
  for ([[maybe_unused]] auto frame : state) test::StepFrames();
  // The library may call this function several times while it looks for an iteration count, so
  // creatures left behind would add to the next run.
  for (const auto& creature : creatures) creature->Owner().DestroyNow();
}
BENCHMARK(FiftyCreatures)->Unit(benchmark::kMillisecond);

void ReadTheCreature(benchmark::State& state) {
  // Read before the loop, so that only parsing and building are timed. The callback accepts every
  // picture, which keeps atlas lookups out of the figure.
  const std::string text = engine::Assets::Read("rigs/creature.yaml");
  for ([[maybe_unused]] auto round : state) {
    benchmark::DoNotOptimize(
        engine::ReadRig("creature", engine::Node::Parse(text, "creature"), [](auto&) { return true; }));
  }
}
BENCHMARK(ReadTheCreature)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  test::SetUpEngine();
  engine::InstallRender();
  engine::InstallRig();
  test::Spawn("{name: Camera, position: [0, 0, -20], Camera: {}}");
  benchmark::RunSpecifiedBenchmarks();
}
