#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"

/// Every test runs in a process of its own, in which "data" and "test-data" are mounted, the scene module is installed,
/// the wall clock is simulated, the persistent folder is a fresh one and a logged exception fails the test. A test
/// installs the other modules that it needs.
namespace test {

void StepFrames(int count = 1);
void StepSeconds(float seconds);
/// Steps until the condition holds; false when it has not after that much game time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 60);

/// Makes text readable as a baked asset: AddAsset("templates/Bell.yaml", "...").
void AddAsset(std::string path, std::string contents);
/// Builds one object, written as in a scene, in the active scene. Throws what a faulty file would.
engine::Object& Spawn(std::string_view yaml);
/// Loads a scene in place of the present ones and steps the frame in which it opens.
void LoadScene(std::string_view name);
/// The same for a scene given as text.
void LoadSceneText(std::string_view yaml);

/// The text of every line logged so far.
const std::vector<std::string>& LoggedLines();
/// Runs something that is meant to log exceptions, and returns their texts instead of failing.
std::vector<std::string> CollectExceptions(const std::function<void()>& action);

/// An empty folder of this test's own, removed when it ends.
const std::filesystem::path& TemporaryFolder();

/// What the test program does before each test. Benchmarks call it themselves.
void SetUpEngine();

}  // namespace test
