#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// A real HTTP server on a free loopback port, which can be made to misbehave. Paths are given without a leading "/".
/// What it has not been told about is a 404.
///
///     LoopbackServer server;
///     server.Serve("packs/a", bytes);
///     server.Misbehave("packs/a", {.cutAfter = 3000});   // the next request only
///     Download(server.Url() + "packs/a");
class LoopbackServer {
 public:
  enum class Security { Plain, Tls };

  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    std::string body;
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
  };

  /// How one answer goes wrong. Sizes count the bytes of that answer's body.
  struct Fault {
    std::optional<int> status;           ///< Answers this, with no body, instead.
    bool staysSilent = false;            ///< Sends nothing until Release.
    std::optional<size_t> stallAfter;    ///< Sends the rest only after Release.
    std::optional<size_t> cutAfter;      ///< Closes the connection there.
    std::optional<size_t> statedLength;  ///< The Content-Length to claim.
    bool omitsLength = false;
    size_t repeats = 1;  ///< Sends the body this many times over, as a server that sends without end would.
    /// Sends dripSize bytes at a time, this far apart, until the body ends or the server closes.
    std::optional<std::chrono::milliseconds> dripEvery;
    size_t dripSize = 1;
  };

  /// Thu, 01 Jan 2026 00:00:00 GMT.
  static constexpr std::chrono::sys_seconds NEW_YEAR{std::chrono::seconds(1767225600)};

  explicit LoopbackServer(Security security = Security::Plain);
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT/".
  const std::string& Url() const;
  /// A TLS server's self-signed certificate, for 127.0.0.1 only. Nobody trusts it until Network::SetTrustedRoots.
  std::filesystem::path CertificateFile() const;

  /// Serves a file, in place of what the path had, honouring Range and If-Modified-Since.
  void Serve(const std::string& path, std::string content, std::chrono::sys_seconds modified = NEW_YEAR);
  /// Serves every file that is now in the folder's tree, each under the prefix and its path from the folder.
  void ServeFolder(const std::string& prefix, const std::filesystem::path& folder,
                   std::chrono::sys_seconds modified = NEW_YEAR);
  /// Answers GET and POST with a function, which runs on one of the server's threads.
  void Handle(const std::string& path, std::function<Reply(const Request&)> handler);
  /// Queues a fault; each request for the path uses up one. An empty fault lets a request pass.
  void Misbehave(const std::string& path, Fault fault);
  /// Lets the answers that are silent or stalled go on.
  void Release();

  /// Every request so far, in order of arrival.
  std::vector<Request> Requests() const;

 private:
  class Host;
  std::unique_ptr<Host> m_host;
};

/// Steps frames until a condition that other threads bring about holds; false if it has not after 20 s of real time.
[[nodiscard]] bool StepUntilThreadsGive(const std::function<bool()>& condition);

}  // namespace test
