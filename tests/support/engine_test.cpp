/*
 * Drives the engine from a test: steps its loop, mounts text as assets, builds scenes and objects
 * from it and listens to the log. SetUpEngine has to run first, as it hooks up Record, which keeps
 * each line and turns a logged exception into a failure unless CollectExceptions has set a list
 * for it.
 */
#include "support/engine_test.h"

#include "engine/assets/assets.h"
#include "engine/base/loop.h"
#include "engine/base/temporary_folder.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/install.h"
#include "engine/scene/object_builder.h"
#include "engine/storage/folders.h"

namespace test {
namespace {

using namespace engine;

/// One file held in memory.
class TextAsset final : public AssetSource {
 public:
  TextAsset(std::string path, std::string contents) : m_path(std::move(path)), m_contents(std::move(contents)) {}

  bool Contains(std::string_view path) const override { return path == m_path; }
  std::optional<std::string> Read(std::string_view path) const override {
    return Contains(path) ? std::optional(m_contents) : std::nullopt;
  }
  std::vector<std::string> List(std::string_view folder) const override {
    // Matches any folder above the file, not just its parent. The added slash keeps "scenes" from
    // matching "scenes2/A.yaml".
    return m_path.starts_with(std::string(folder) + "/") ? std::vector{m_path} : std::vector<std::string>{};
  }

 private:
  std::string m_path;
  std::string m_contents;
};

std::vector<std::string> loggedLines;
std::vector<std::string>* expectedExceptions = nullptr;

void Record(const LogEntry& entry) {
  loggedLines.push_back(entry.text);
  if (entry.level != LogLevel::Exception) return;
  if (expectedExceptions) return expectedExceptions->push_back(entry.text);
  ADD_FAILURE() << "Exception in " << entry.where << ": " << entry.text;
}

}  // namespace

void StepFrames(int count) {
  for (int i = 0; i < count; ++i) Loop::Step();
}

// Rounds, because a product just below a whole number would lose a frame if it were cut off.
void StepSeconds(float seconds) { StepFrames(static_cast<int>(std::lround(seconds * Time::FRAMES_PER_SECOND))); }

bool StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first step and before each look at the deadline, so one
  // that already holds costs no frame and one met by the last step still counts.
  for (const double deadline = Time::RealNow() + seconds; !condition(); Loop::Step()) {
    if (Time::RealNow() >= deadline) return false;
  }
  return true;
}

void AddAsset(std::string path, std::string contents) {
  Assets::Mount(std::make_shared<TextAsset>(std::move(path), std::move(contents)));
}

Object& Spawn(std::string_view yaml) { return ObjectBuilder::BuildObject(Node::Parse(yaml, "test")); }

void LoadScene(std::string_view name) {
  // A failed assertion leaves this function only; the calling test goes on.
  ASSERT_TRUE(Scenes::Load(name)) << "There is no scene " << name;
  Loop::Step();
}

void LoadSceneText(std::string_view yaml) {
  AddAsset("scenes/Test.yaml", std::string(yaml));
  LoadScene("Test");
}

const std::vector<std::string>& LoggedLines() { return loggedLines; }

std::vector<std::string> CollectExceptions(const std::function<void()>& action) {
  std::vector<std::string> exceptions;
  // Record writes into this local list, so the pointer must be cleared before the return, and
  // calls must not nest.
  expectedExceptions = &exceptions;
  RunGuarded("the test", action);
  expectedExceptions = nullptr;
  return exceptions;
}

const std::filesystem::path& TemporaryFolder() {
  static const engine::TemporaryFolder folder("wuffet-test");
  return folder.Path();
}

void SetUpEngine() {
  Log::OnEntry.Add(Record);
  WallClock::Simulate(*DateTime::Parse("06/15/2026 10:00:00"));
  Assets::MountFolder(Assets::ProgramFolder() / "data");
  Assets::MountFolder(Assets::ProgramFolder() / "test-data");
  static const engine::TemporaryFolder saves("wuffet-test-saves");
  Folders::UseFolder(saves.Path());
  InstallScene();
}

}  // namespace test
