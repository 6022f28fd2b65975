#include "engine/net/debug_console.h"

#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "engine/base/log.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"

namespace engine {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* PREFERENCES_FILE = "preferences.json";
constexpr const char* TEXT = "text/plain; charset=utf-8";
constexpr const char* HTML = "text/html; charset=utf-8";

/// What the console serves, shared with its threads.
struct Console {
  httplib::Server server;
  std::thread thread;
  std::filesystem::path dataFolder;
  int port = 0;
  Subscription logSubscription;
  bool capturesLog = false;

  std::mutex logMutex;
  std::deque<std::string> logLines;
};

std::unique_ptr<Console> s_console;

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

/// The file or folder that a request names inside the data folder, or none for anything that would lead outside it,
/// through "..", an absolute path or a link.
std::optional<std::filesystem::path> InsideDataFolder(const std::filesystem::path& root, const std::string& name) {
  if (!name.empty() && !StaysInsideFolder(name)) return std::nullopt;
  std::error_code error;
  const std::filesystem::path base = std::filesystem::canonical(root, error);
  if (error) return std::nullopt;
  const std::filesystem::path target = std::filesystem::weakly_canonical(base / name, error);
  if (error) return std::nullopt;
  const auto [baseEnd, targetPart] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  if (baseEnd != base.end()) return std::nullopt;
  return target;
}

void ServeFolder(const std::filesystem::path& folder, const std::string& name, httplib::Response& response) {
  std::ostringstream page;
  page << "<!doctype html><title>" << HtmlEscaped(name.empty() ? "data" : name) << "</title><ul>";
  std::error_code error;
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::string entryName = entry.path().filename().string();
    if (entry.is_directory(error)) entryName += "/";
    entries.push_back(std::move(entryName));
  }
  std::sort(entries.begin(), entries.end());
  const std::string prefix = name.empty() || name.ends_with('/') ? name : name + "/";
  for (const std::string& entry : entries) {
    page << "<li><a href=\"/files/" << HtmlEscaped(prefix + entry) << "\">" << HtmlEscaped(entry) << "</a>";
  }
  page << "</ul>";
  response.set_content(page.str(), HTML);
}

void ServeFile(const std::filesystem::path& file, httplib::Response& response) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    response.status = 404;
    return;
  }
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  response.set_content(bytes.str(), "application/octet-stream");
}

void Route(Console& console) {
  httplib::Server& server = console.server;
  server.Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(
        "<!doctype html><title>Console</title><ul><li><a href=\"/log\">log</a><li><a href=\"/preferences\">"
        "preferences</a><li><a href=\"/files/\">data folder</a></ul>",
        HTML);
  });
  server.Get("/log", [&console](const httplib::Request&, httplib::Response& response) {
    std::string text;
    {
      const std::lock_guard lock(console.logMutex);
      for (const std::string& line : console.logLines) text += line + "\n";
    }
    response.set_content(text, TEXT);
  });
  server.Get("/preferences", [&console](const httplib::Request&, httplib::Response& response) {
    ServeFile(console.dataFolder / PREFERENCES_FILE, response);
    if (response.status != 404) response.set_header("Content-Type", "application/json");
  });
  server.Get(R"(/files/(.*))", [&console](const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[1];
    const std::optional<std::filesystem::path> target = InsideDataFolder(console.dataFolder, name);
    std::error_code error;
    if (!target || !std::filesystem::exists(*target, error)) {
      response.status = 404;
      return;
    }
    if (std::filesystem::is_directory(*target, error)) return ServeFolder(*target, name, response);
    ServeFile(*target, response);
  });
}

}  // namespace

bool DebugConsole::Start(int port, bool capturesLog) {
  if (s_console) return true;
  auto console = std::make_unique<Console>();
  console->dataFolder = Folders::Persistent();
  Route(*console);
  const int bound = port == 0 ? console->server.bind_to_any_port(LOOPBACK)
                              : (console->server.bind_to_port(LOOPBACK, port) ? port : -1);
  if (bound <= 0) {
    Log::Warning("The debug console could not listen on {}:{}", LOOPBACK, port);
    return false;
  }
  console->port = bound;
  console->capturesLog = capturesLog;
  if (capturesLog) {
    Console* raw = console.get();
    console->logSubscription = Log::OnEntry.Add([raw](const LogEntry& entry) {
      const std::lock_guard lock(raw->logMutex);
      raw->logLines.push_back(fmt::format("{} {}", Log::NameOf(entry.level), entry.text));
      if (raw->logLines.size() > LOG_LINES) raw->logLines.pop_front();
    });
  }
  console->thread = std::thread([raw = console.get()] { raw->server.listen_after_bind(); });
  // A stop before the server runs would be lost, and the thread would never end.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!console->server.is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  s_console = std::move(console);
  Log::Info("The debug console listens on http://{}:{}/", LOOPBACK, bound);
  return true;
}

void DebugConsole::Stop() {
  if (!s_console) return;
  if (s_console->capturesLog) Log::OnEntry.Remove(s_console->logSubscription);
  s_console->server.stop();
  if (s_console->thread.joinable()) s_console->thread.join();
  s_console.reset();
}

bool DebugConsole::IsRunning() { return s_console != nullptr; }

int DebugConsole::Port() { return s_console ? s_console->port : 0; }

}  // namespace engine
