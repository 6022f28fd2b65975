/*
 * Answers HTTP requests on the library's threads while the test's thread sets up what they get.
 * Answer records each request and picks the path's handler and next fault under one lock, then
 * calls the handler and waits without holding it. SendBody turns a fault into the way the bytes go
 * out. A release counter and a closing flag wake the answers that are held back.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/base/loop.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "support/shell.h"

// The server library is not built for the thread sanitizer, which cannot see how it guards its own statics. Our
// handlers are still checked.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libcpp-httplib.so\n"; }

namespace test {
namespace {

using namespace std::chrono;

constexpr const char* DATE_FORMAT = "%a, %d %b %Y %H:%M:%S GMT";
constexpr const char* CONTENT_TYPE = "application/octet-stream";

std::string DateText(sys_seconds time) {
  const std::time_t count = time.time_since_epoch().count();
  std::tm fields{};
  char text[64]{};
  // gmtime_r fills a local struct, so several server threads can format dates at once.
  std::strftime(text, sizeof text, DATE_FORMAT, gmtime_r(&count, &fields));
  return text;
}

// A missing or unreadable date counts as changed, which leads to a full answer.
bool IsUnchangedSince(const LoopbackServer::Request& request, sys_seconds modified) {
  const auto since = request.headers.find("if-modified-since");
  std::tm fields{};
  return since != request.headers.end() && strptime(since->second.c_str(), DATE_FORMAT, &fields) &&
         timegm(&fields) >= modified.time_since_epoch().count();
}

LoopbackServer::Reply FileReply(const LoopbackServer::Request& request, const std::string& content,
                                sys_seconds modified) {
  const std::pair<std::string, std::string> lastModified("Last-Modified", DateText(modified));
  // Comes before the range, so a request with both headers gets a 304 if the file is unchanged.
  if (IsUnchangedSince(request, modified)) return {304, "", {lastModified}};
  if (!request.headers.contains("range")) return {200, content, {lastModified}};
  // In "bytes=3000-" the number ends at the dash. Of 5000 bytes the reply then holds the last
  // 2000, labelled "bytes 3000-4999/5000".
  const size_t first = std::stoull(request.headers.at("range").substr(std::strlen("bytes=")));
  // Also catches empty content, for which the size() - 1 below would wrap around.
  if (first >= content.size()) return {416};
  const std::string range = fmt::format("bytes {}-{}/{}", first, content.size() - 1, content.size());
  return {206, content.substr(first), {lastModified, {"Content-Range", range}}};
}

}  // namespace

/// The listening server and what its threads share.
class LoopbackServer::Host {
 public:
  explicit Host(Security security) {
    // A proxy of the machine's must not be asked for loopback addresses.
    setenv("no_proxy", "127.0.0.1,localhost", true);
    m_server = security == Security::Tls ? MakeTlsServer() : std::make_unique<httplib::Server>();
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      // Ranges are honoured here, so the library must not apply them again.
      const_cast<httplib::Request&>(request).ranges.clear();
      Answer(request, response);
    };
    // The pattern takes every path and leaves the lookup to Answer, so paths can be added while
    // the server runs. A keep-alive count of 1 gives each request its own connection.
    m_server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Binding picks the port, so the address is complete before the listener starts.
    url = fmt::format("http{}://127.0.0.1:{}/", security == Security::Tls ? "s" : "",
                      m_server->bind_to_any_port("127.0.0.1"));
    // Listening blocks and needs its own thread. The wait below keeps requests, and the
    // destructor's stop, from coming before the server runs.
    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();
  }

  ~Host() {
    // Held answers occupy server threads, so they must be let go before the join, which would
    // otherwise wait for them without end.
    Release(true);
    m_server->stop();
    m_listener.join();
  }

  void Release(bool isForGood) {
    const std::scoped_lock guard(lock);
    // Frees the answers to requests that arrived before this call; a later one waits for the next
    // release. The closing flag frees those too.
    ++m_releases;
    m_isClosing = isForGood;
    m_released.notify_all();
  }

  std::string url;
  std::filesystem::path certificate;

  // Guards the three containers below, m_releases and m_isClosing, which the test and the server's
  // threads share.
  std::mutex lock;
  // Shared, so that an answer can go on calling its handler without the lock while Handle puts
  // another in its place.
  std::map<std::string, std::shared_ptr<std::function<Reply(const Request&)>>> handlers;
  std::map<std::string, std::deque<Fault>> faults;
  std::vector<Request> requests;

 private:
  std::unique_ptr<httplib::Server> MakeTlsServer() {
    // Keeps the file names of several TLS servers in one process apart.
    static int serial = 0;
    certificate = engine::Folders::Temporary() / fmt::format("server{}.pem", ++serial);
    const std::string key = certificate.string() + ".key";
    Shell(certificate.parent_path(),
          fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test "
                      "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>&1",
                      key, certificate.string()));
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
  }

  void Answer(const httplib::Request& received, httplib::Response& response) {
    // Drops the leading slash, so that the path matches the keys given to Handle and Misbehave.
    Request request{received.method, received.path.substr(1), {}, received.body};
    for (const auto& [name, value] : received.headers) {
      std::string lowered = name;
      // Takes an unsigned char because std::tolower is undefined for negative values.
      std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
      request.headers[lowered] = value;
    }

    std::unique_lock guard(lock);
    // Recorded before any wait or fault, so Requests also shows the requests that are still held.
    requests.push_back(request);
    // An unknown path yields a null handler, which becomes the 404 below.
    const auto handler = handlers[request.path];
    // Read on arrival, so that a release between here and the wait is not missed: with 4 now and 5
    // by then, the wait ends at once.
    const int releases = m_releases;
    Fault fault;
    if (std::deque<Fault>& queue = faults[request.path]; !queue.empty()) {
      fault = queue.front();
      queue.pop_front();
    }
    guard.unlock();

    if (fault.staysSilent) AwaitRelease(releases);
    // A status fault wins, and the handler is not called.
    Reply reply = fault.status ? Reply{*fault.status} : handler ? (*handler)(request) : Reply{404};
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    // Without a body there is nothing to cut, stall or repeat, so those faults have no effect on
    // an empty reply.
    if (!reply.body.empty()) SendBody(response, std::make_shared<std::string>(std::move(reply.body)), fault, releases);
  }

  // The library asks for the body after Answer has returned, so the function made here holds
  // copies of the fault and the count and a share of the body.
  void SendBody(httplib::Response& response, const std::shared_ptr<std::string>& body, const Fault& fault,
                int releases) {
    // Writes everything in one call and then reports a failure, which is what closes the connection.
    const auto send = [=, this](httplib::DataSink& sink) {
      // For 5000 bytes with cutAfter 3000 and stallAfter 1000, end is 3000 and pause 1000: 1000
      // bytes go out, then 2000 after the release.
      const size_t end = std::min(fault.cutAfter.value_or(body->size()), body->size());
      const size_t pause = std::min(fault.stallAfter.value_or(end), end);
      // Replaces stalls and repeats. The gap is a wait for closing, so the destructor need not sit
      // out a long one. Ten bytes with a dripSize of 4 go as 4, 4 and 2.
      if (fault.dripEvery) {
        for (size_t at = 0; at < end && sink.write(body->data() + at, std::min(fault.dripSize, end - at)) &&
                            !AwaitClosing(*fault.dripEvery);
             at += fault.dripSize) {
        }
        return false;
      }
      // Without a stall the first write holds everything and the second is empty. One release
      // covers the stalls of all rounds, since the count from the arrival stays the same.
      for (size_t round = 0; round < fault.repeats; ++round) {
        if (!sink.write(body->data(), pause)) return false;
        if (fault.stallAfter) AwaitRelease(releases);
        if (!sink.write(body->data() + pause, end - pause)) return false;
      }
      return false;
    };
    // With no length given, the closed connection is what marks the end for the client.
    if (fault.omitsLength) {
      response.set_content_provider(CONTENT_TYPE, [send](size_t, httplib::DataSink& sink) { return send(sink); });
    } else {
      // A claim of 8000 for a body of 5000 makes the client see the connection close 3000 bytes
      // early.
      response.set_content_provider(fault.statedLength.value_or(body->size()), CONTENT_TYPE,
                                    [send](size_t, size_t, httplib::DataSink& sink) { return send(sink); });
    }
  }

  /// Whether the server closes within that time.
  bool AwaitClosing(milliseconds time) {
    std::unique_lock guard(lock);
    return m_released.wait_for(guard, time, [&] { return m_isClosing; });
  }

  void AwaitRelease(int releasesAtArrival) {
    std::unique_lock guard(lock);
    m_released.wait(guard, [&] { return m_isClosing || m_releases > releasesAtArrival; });
  }

  std::unique_ptr<httplib::Server> m_server;
  std::thread m_listener;
  std::condition_variable m_released;
  int m_releases = 0;
  bool m_isClosing = false;
};

LoopbackServer::LoopbackServer(Security security) : m_host(std::make_unique<Host>(security)) {}

// Defined here because the unique_ptr needs the complete Host to destroy it.
LoopbackServer::~LoopbackServer() = default;

// Needs no lock, as the address is set in the constructor and not changed afterwards.
const std::string& LoopbackServer::Url() const { return m_host->url; }

std::filesystem::path LoopbackServer::CertificateFile() const { return m_host->certificate; }

void LoopbackServer::Serve(const std::string& path, std::string content, sys_seconds modified) {
  Handle(path, [content = std::move(content), modified](const Request& request) {
    return FileReply(request, content, modified);
  });
}

void LoopbackServer::ServeFolder(const std::string& prefix, const std::filesystem::path& folder, sys_seconds modified) {
  for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (engine::IsFile(file))
      Serve(prefix + file.lexically_relative(folder).string(), engine::ReadFile(file), modified);
  }
}

void LoopbackServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::scoped_lock guard(m_host->lock);
  m_host->handlers[path] = std::make_shared<decltype(handler)>(std::move(handler));
}

void LoopbackServer::Misbehave(const std::string& path, Fault fault) {
  const std::scoped_lock guard(m_host->lock);
  m_host->faults[path].push_back(fault);
}

void LoopbackServer::Release() { m_host->Release(false); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock guard(m_host->lock);
  // Returns a copy, since the server's threads may add to the list once the lock is gone.
  return m_host->requests;
}

bool StepUntilThreadsGive(const std::function<bool()>& condition) {
  // Other threads work in real time, so the limit is on the steady clock instead of in frames, and
  // the sleep leaves them time to run.
  for (const auto deadline = steady_clock::now() + 20s; !condition(); engine::Loop::Step()) {
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace test
