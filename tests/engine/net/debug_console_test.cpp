/*
 * Starts the debug console on the local machine and reads it through real web requests, as a
 * browser would. The fixture fills the data folder and puts one more file beside it, outside what
 * may be served. Each test gets its own console, which the destructor stops.
 */
#include "engine/net/debug_console.h"

#include "engine/base/log.h"
#include "engine/net/web_request.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

// Blocks until the exchange is over. Port is asked on each call because the console is started
// with 0 and not with a fixed number. Giving a body turns the request into a POST.
std::unique_ptr<WebRequest> Fetch(const std::string& path, std::optional<std::string> body = std::nullopt) {
  auto request = std::make_unique<WebRequest>(
      HttpRequest{.url = fmt::format("http://127.0.0.1:{}{}", DebugConsole::Port(), path), .body = std::move(body)});
  request->Send();
  request->Wait();
  return request;
}

class Console : public testing::Test {
 protected:
  Console() {
    WriteFile(Folders::Persistent() / "preferences.json", R"({"isFirstPlay":0})");
    std::filesystem::create_directories(Folders::Persistent() / "saves");
    WriteFile(Folders::Persistent() / "saves/a.json", "{}");
    WriteFile(Folders::Persistent().parent_path() / "secret.txt", "outside");
    // EXPECT and not ASSERT, since a fatal assertion returns from its function and cannot be used
    // in a constructor.
    EXPECT_TRUE(DebugConsole::Start(0));
  }
  ~Console() override { DebugConsole::Stop(); }
};

TEST_F(Console, ServesTheLogThePreferencesAndTheDataFolder) {
  Log::Info("a line for the console");
  test::StepFrames();
  EXPECT_THAT(Fetch("/log")->Body(), HasSubstr("info a line for the console"));
  EXPECT_EQ(Fetch("/preferences")->Body(), R"({"isFirstPlay":0})");
  EXPECT_EQ(Fetch("/files/saves/a.json")->Body(), "{}");
  EXPECT_THAT(Fetch("/files/")->Body(), HasSubstr("saves/"));
  EXPECT_THAT(Fetch("/")->Body(), HasSubstr("/log"));
}

TEST_F(Console, NeverLeavesTheDataFolderNorChangesAnything) {
  std::filesystem::create_symlink(Folders::Persistent().parent_path(), Folders::Persistent() / "up");
  // The paths climb out plainly, percent-encoded, from a subfolder, by an absolute path (which
  // replaces the folder when joined with std::filesystem) and through a link. They get the same
  // 404 as a missing file.
  for (const char* path : {"/files/../secret.txt", "/files/%2e%2e/secret.txt", "/files/saves/../../secret.txt",
                           "/files//etc/passwd", "/files/up/secret.txt", "/files/missing"}) {
    const auto request = Fetch(path);
    EXPECT_EQ(request->Status(), 404) << path;
    EXPECT_THAT(request->Body(), Not(HasSubstr("outside"))) << path;
  }
  EXPECT_GE(Fetch("/files/saves/a.json", "overwritten")->Status(), 400);
  EXPECT_EQ(ReadFile(Folders::Persistent() / "saves/a.json"), "{}");
}

TEST_F(Console, StopsListeningWhenStopped) {
  const int port = DebugConsole::Port();
  // A second Start while running succeeds and keeps the port.
  EXPECT_TRUE(DebugConsole::Start(0));
  EXPECT_EQ(DebugConsole::Port(), port);
  DebugConsole::Stop();
  EXPECT_FALSE(DebugConsole::IsRunning());
  const auto request = std::make_unique<WebRequest>(HttpRequest{.url = fmt::format("http://127.0.0.1:{}/", port)});
  request->Send();
  request->Wait();
  // With nobody listening there is no HTTP answer at all, hence a network error and not a status.
  // The fixture's destructor then calls Stop a second time.
  EXPECT_TRUE(request->IsNetworkError());
}

}  // namespace
}  // namespace engine
