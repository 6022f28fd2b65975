/*
 * Carries one HTTP exchange on the calling thread by stepping curl's multi interface from inside
 * Response and Read. Both go through RunUntil, which waits for a slot with the host, adds the
 * transfer, then alternates between polling and Advance until its condition holds or the transfer
 * is over. During those steps curl calls ReceiveHeader and ReceiveBody, which fill the head and a
 * buffer that Read empties. While unread bytes remain nothing more is fetched, and that is what
 * slows the server to the reader's pace. Only Abort may come from another thread.
 */
#include "engine/net/http_stream.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/net/network.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// The longest sleep in one poll, and so about how late a time-out or the end of the closing wait
// can be noticed. Network activity and Abort cut it short.
constexpr int POLL_MILLISECONDS = 100;
/// How often an exchange that waits for its host's turn looks again.
constexpr int SLOT_POLL_MILLISECONDS = 10;
/// How long a server that has sent its stated length may stay silent and connected before the body counts as whole.
constexpr std::chrono::milliseconds CLOSING_WAIT{250};
constexpr long RECEIVE_BUFFER_SIZE = 64 * 1024;
constexpr long FIRST_REDIRECT_STATUS = 300;
constexpr const char* PROTOCOLS = "http,https";

// Holds a handle of the C library and releases it with Free, which is part of the type, so the
// pointer carries no extra state. A null handle is not passed to Free.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

void CheckUrl(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  // Both tests are needed: curl's parser also accepts other schemes such as ftp, and the prefix
  // alone says nothing about the rest of the address.
  if (!IsHttpUrl(url) || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    throw HttpError(fmt::format("Not an HTTP address: {}", url));
  }
}

/// The scheme, name and port of an address that CheckUrl has passed.
std::string HostOf(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  std::string host;
  for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), part, &text, part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) == CURLUE_OK) {
      host += text;
      curl_free(text);
    }
    host += '|';
  }
  return host;
}

/// The exchanges open with each host, under the limit of Network::ConnectionLimitPerHost.
class HostSlots {
 public:
  static bool TryTake(const std::string& host) {
    const std::scoped_lock lock(s_mutex);
    const int limit = Network::ConnectionLimitPerHost();
    // Counting goes on even without a limit, so that a limit set later takes account of the
    // exchanges already open. Test and increment share one lock, or two threads could both take
    // the last slot.
    int& open = s_open[host];
    if (limit > 0 && open >= limit) return false;
    ++open;
    return true;
  }

  static void Give(const std::string& host) {
    const std::scoped_lock lock(s_mutex);
    // The entry goes with its last exchange, so the map holds only hosts that have one open.
    if (const auto found = s_open.find(host); found != s_open.end() && --found->second <= 0) s_open.erase(found);
  }

 private:
  static inline std::mutex s_mutex;
  static inline std::map<std::string, int> s_open;
};

/// Addresses are often made by appending a file's name, which may have spaces.
std::string EscapeSpaces(std::string url) {
  // The replacement holds no space, so the search can go on from the same place: "a b c" becomes
  // "a%20b%20c".
  for (size_t at = url.find(' '); at != std::string::npos; at = url.find(' ', at)) url.replace(at, 1, "%20");
  return url;
}

}  // namespace

/// Drives the library's non-blocking interface just far enough to answer each call.
class HttpStream::Transfer {
 public:
  explicit Transfer(HttpRequest request) : m_request(std::move(request)) {
    // A function's static is initialised once even when several worker threads arrive together,
    // and later transfers reuse the result.
    static const CURLcode INITIALISED = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Must come before CheckUrl, as curl's parser refuses an address with spaces. The slot is not
    // taken until RunUntil, so a constructor that throws has none to give back.
    m_request.url = EscapeSpaces(m_request.url);
    CheckUrl(m_request.url);
    if (m_request.readsUntilClosed) m_request.headers.emplace_back("Connection", "close");
    m_easy.reset(curl_easy_init());
    m_multi.reset(curl_multi_init());
    if (INITIALISED != CURLE_OK || !m_easy || !m_multi) throw HttpError("The HTTP client cannot start");
    ConfigureConnection();
    ConfigureContent();
    m_host = HostOf(m_request.url);
  }

  ~Transfer() {
    // The transfer must leave the multi handle before either is freed. The slot is returned here
    // too, for an exchange dropped before its end.
    if (m_isConnecting) curl_multi_remove_handle(m_multi.get(), m_easy.get());
    GiveSlot();
  }

  const HttpResponse& Response() {
    // Also stops when the transfer ends without a usable head, for instance on a refused
    // connection. A stated length over the limit fails here, before the caller reads any of the
    // body.
    RunUntil([&] { return m_hasHead; });
    if (!m_hasHead) ThrowFailure();
    if (IsTooLarge(m_response.contentLength)) throw HttpError(TooLargeText(m_response.contentLength));
    return m_response;
  }

  size_t Read(std::span<char> buffer) {
    // The buffer is emptied only once all of it is handed out. With 150 bytes received and room
    // for 100, the calls give 100, then 50, and the third waits for the network. An empty span
    // also gives 0, which looks like the end of the body.
    if (m_readSize == m_received.size()) {
      m_received.clear();
      m_readSize = 0;
    }
    AwaitBody();
    const size_t count = m_received.copy(buffer.data(), buffer.size(), m_readSize);
    m_readSize += count;
    return count;
  }

  void Abort() {
    // The flag is set before the wake-up, so that the woken poll finds it. It is never cleared:
    // every later Response or Read fails too, even with bytes still in the buffer.
    m_isAborted = true;
    curl_multi_wakeup(m_multi.get());
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    // The option is passed through C varargs, which convert nothing to the type curl expects, so
    // callers must pass exactly a long, a curl_off_t or a pointer. That is why numbers are written
    // as long{...} or with a cast.
    if (curl_easy_setopt(m_easy.get(), option, value) != CURLE_OK) throw HttpError("The HTTP client refuses a setting");
  }

  template <class T>
  T Info(CURLINFO info) const {
    T value{};
    curl_easy_getinfo(m_easy.get(), info, &value);
    return value;
  }

  void ConfigureConnection() {
    Set(CURLOPT_URL, m_request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, long{m_request.redirectLimit});
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeout.count()));
    // The Connection header that readsUntilClosed adds belongs to HTTP/1.1 and has no place in
    // HTTP/2.
    Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    Set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_SIZE);
    // Curl keeps this pointer and writes to it later, so the object must stay where it is;
    // HttpStream holds it by pointer.
    Set(CURLOPT_ERRORBUFFER, m_errorText.data());
    // Keeps curl from using signals for its time-outs, which would be unsound with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Whoever aborts must not be kept waiting for a slow name look-up.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (const std::string roots = Network::TrustedRoots(); !roots.empty()) Set(CURLOPT_CAINFO, roots.c_str());
  }

  void ConfigureContent() {
    for (const auto& [name, value] : m_request.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      // A line break would end the header early and send the rest as a line of its own.
      if (HasLineBreak(line)) throw HttpError(fmt::format("The header {} holds a line break", name));
      m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, m_headers.get());
    if (m_request.body) {
      // The size is given explicitly because the body may hold zero bytes. Curl does not copy the
      // data, so m_request has to outlive the transfer.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body->size()));
      Set(CURLOPT_POSTFIELDS, m_request.body->data());
    }
    Set(CURLOPT_IGNORE_CONTENT_LENGTH, long{m_request.readsUntilClosed});
    Set(CURLOPT_FILETIME, 1L);
    // Keeps a proxy's answer to CONNECT away from ReceiveHeader, which is meant for the heads of
    // servers.
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
    Set(CURLOPT_WRITEDATA, this);
  }

  static size_t ReceiveHeader(char* line, size_t, size_t size, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.m_flowBytes += static_cast<int64_t>(size);
    // Curl passes one header line at a time, and only the blank line that closes a head begins
    // with a line break.
    if (size > 0 && HasLineBreak({line, 1})) self.HeadEnded();
    return size;
  }

  static size_t ReceiveBody(char* bytes, size_t, size_t size, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    if (self.IsTooLarge(self.m_bodySize + static_cast<int64_t>(size))) {
      self.m_isTooLarge = true;
      // Makes curl end the transfer with a write error; the flag lets ThrowFailure give the real
      // reason. A body of exactly the limit still passes.
      return CURL_WRITEFUNC_ERROR;
    }
    self.m_received.append(bytes, size);
    self.m_bodySize += static_cast<int64_t>(size);
    self.m_flowBytes += static_cast<int64_t>(size);
    return size;
  }

  bool IsTooLarge(int64_t size) const { return m_request.maxBodySize > 0 && size > m_request.maxBodySize; }

  std::string TooLargeText(int64_t size) const {
    return size >= 0 ? fmt::format("The body of {} bytes is larger than the limit of {}", size, m_request.maxBodySize)
                     : fmt::format("The body is larger than the limit of {} bytes", m_request.maxBodySize);
  }

  /// Of the latest head.
  std::optional<std::string_view> Header(const char* name) const {
    curl_header* header = nullptr;
    if (curl_easy_header(m_easy.get(), name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
    return header->value;
  }

  /// The library does not report a length that it has been told to ignore.
  int64_t StatedLength() const {
    int64_t length = -1;
    // A transfer encoding makes any Content-Length meaningless. Text that is no number leaves -1,
    // the same as no length stated.
    if (Header("Transfer-Encoding")) return length;
    if (const auto text = Header("Content-Length")) std::from_chars(text->begin(), text->end(), length);
    return length;
  }

  /// The parts of "bytes FIRST-LAST/TOTAL" up to the first that is no number: TOTAL may be "*".
  void ReadContentRange() {
    constexpr std::string_view UNIT = "bytes ";
    const auto text = Header("Content-Range");
    if (!text || !text->starts_with(UNIT)) return;
    const char* at = text->data() + UNIT.size();
    const char* const end = text->data() + text->size();
    // A number followed by its separator, or the last one by the end.
    const auto next = [&](char separator) -> std::optional<int64_t> {
      int64_t number = -1;
      const auto [after, error] = std::from_chars(at, end, number);
      const bool isFollowed = separator ? after != end && *after == separator : after == end;
      if (error != std::errc{} || number < 0 || !isFollowed) return std::nullopt;
      at = separator ? after + 1 : after;
      return number;
    };
    if (!(m_response.rangeStart = next('-')) || !(m_response.rangeLast = next('/'))) return;
    m_response.rangeTotal = next('\0');
  }

  /// Interim answers and redirects have heads of their own, which come before the one that counts.
  void HeadEnded() {
    const long status = Info<long>(CURLINFO_RESPONSE_CODE);
    // A 304 has no Location as a rule and so counts as the answer, while a 302 with one is
    // followed. If the redirect limit runs out, no head is ever accepted and Response throws.
    const bool isRedirect = status >= FIRST_REDIRECT_STATUS && status < HttpStatus::FIRST_ERROR && Header("Location");
    if (m_hasHead || status < HttpStatus::OK || isRedirect) return;

    m_response.status = static_cast<int>(status);
    m_response.contentLength = StatedLength();
    ReadContentRange();
    if (const auto modified = Info<curl_off_t>(CURLINFO_FILETIME_T); modified >= 0) {
      m_response.lastModified = std::chrono::sys_seconds(std::chrono::seconds(modified));
    }
    m_hasHead = true;
  }

  /// Returns when more of the body is in or all of it has been read, and throws if it has broken off.
  void AwaitBody() {
    // Matters with readsUntilClosed, where curl does not stop at the stated length: more bytes may
    // follow, so the end is taken as reached only when the server closes or the closing wait runs
    // out.
    const auto isWhole = [&] { return m_response.contentLength >= 0 && m_bodySize >= m_response.contentLength; };
    const Clock::time_point deadline = Clock::now() + CLOSING_WAIT;
    RunUntil([&] { return !m_received.empty() || (isWhole() && Clock::now() >= deadline); });
    // Bytes in hand come before any failure, and an error after the whole stated length is
    // ignored. What is left is a transfer that ended early, or one without a stated length, for
    // which a clean close is the normal end.
    if (!m_received.empty() || isWhole()) return;
    if (m_result != CURLE_OK) ThrowFailure();
    if (m_request.readsUntilClosed && m_bodySize < m_response.contentLength) {
      throw HttpError("The connection closed before the end of the body");
    }
  }

  bool IsWholeBody() const {
    return m_hasHead && m_response.contentLength >= 0 && m_bodySize >= m_response.contentLength;
  }

  /// Fails a server that has kept this exchange waiting for too long for too little.
  void CheckFlow(Clock::time_point& waitedSince) {
    if (m_request.stallTimeout.count() <= 0 || IsWholeBody()) return;
    const Clock::time_point now = Clock::now();
    // Adds the current wait to those of earlier calls. At the default 30000 ms the server must
    // have sent 1024 * 30000 / 1000 = 30720 bytes, headers included; if it has, both counts start
    // again from zero.
    if (m_waited + (now - waitedSince) < m_request.stallTimeout) return;
    if (m_flowBytes < HttpRequest::LEAST_BYTES_PER_SECOND * m_request.stallTimeout.count() / 1000) {
      throw HttpError(
          fmt::format("The server sent {} bytes in {} ms of waiting", m_flowBytes, m_request.stallTimeout.count()),
          true);
    }
    m_waited = {};
    m_flowBytes = 0;
    waitedSince = now;
  }

  template <class Condition>
  void RunUntil(const Condition& isMet) {
    Clock::time_point waitedSince = Clock::now();
    for (bool mustWait = false;; mustWait = true) {
      if (m_isAborted) throw HttpError("Request aborted");
      // Checked before any network work, so a call whose data is already there returns at once.
      // The wait is added to m_waited only here, which leaves out the time between calls.
      if (isMet() || m_isOver) {
        m_waited += Clock::now() - waitedSince;
        return;
      }
      if (!m_hasHead && m_request.responseTimeout.count() > 0 && Clock::now() - m_start >= m_request.responseTimeout) {
        throw HttpError("The server did not answer in time", true);
      }
      if (!m_isConnecting) {
        if (!HostSlots::TryTake(m_host)) {
          // Curl's own clock for this limit starts when the transfer is added, so the time spent
          // queueing is checked by hand.
          if (m_request.timeout.count() > 0 && Clock::now() - m_start >= m_request.timeout) {
            throw HttpError("The server did not answer in time", true);
          }
          // Its turn comes when another exchange with the host ends.
          std::this_thread::sleep_for(std::chrono::milliseconds(SLOT_POLL_MILLISECONDS));
          // Waiting for a turn is not the server's doing and must not count as a stall.
          waitedSince = Clock::now();
          continue;
        }
        m_isConnecting = m_hasSlot = true;
        curl_multi_add_handle(m_multi.get(), m_easy.get());
      }
      CheckFlow(waitedSince);
      // The first round skips the poll, to pick up at once what has arrived since the last call.
      if (mustWait) curl_multi_poll(m_multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
      Advance();
    }
  }

  void GiveSlot() {
    if (m_hasSlot) HostSlots::Give(m_host);
    m_hasSlot = false;
  }

  void Advance() {
    int count = 0;
    const CURLMcode code = curl_multi_perform(m_multi.get(), &count);
    if (code != CURLM_OK) throw HttpError(curl_multi_strerror(code));
    // Only one transfer is ever added, so one message is enough to tell that it is over.
    if (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count)) {
      m_result = message->data.result;
      m_isOver = true;
      // The connection has closed: the next exchange with the host may begin.
      GiveSlot();
    }
  }

  [[noreturn]] void ThrowFailure() const {
    if (m_isTooLarge) throw HttpError(TooLargeText(-1));
    // A transfer can end without an error and still bring no usable head; it is then reported as
    // an empty answer.
    const CURLcode code = m_result == CURLE_OK ? CURLE_GOT_NOTHING : m_result;
    throw HttpError(m_errorText[0] ? m_errorText.data() : curl_easy_strerror(code), code == CURLE_OPERATION_TIMEDOUT);
  }

  HttpRequest m_request;
  HttpResponse m_response;
  std::string m_received;
  size_t m_readSize = 0;
  // Counts the body since its start, whereas m_received holds only the part not yet cleared by
  // Read.
  int64_t m_bodySize = 0;
  bool m_isTooLarge = false;
  /// Since the flow was last found good: the time spent waiting for the server, and the bytes it sent meanwhile.
  Clock::duration m_waited{};
  int64_t m_flowBytes = 0;
  std::array<char, CURL_ERROR_SIZE> m_errorText{};
  Clock::time_point m_start = Clock::now();
  CURLcode m_result = CURLE_OK;
  bool m_hasHead = false;
  bool m_isOver = false;
  std::string m_host;
  /// Added to the library's transfers, once the host had room for it.
  bool m_isConnecting = false;
  bool m_hasSlot = false;
  std::atomic<bool> m_isAborted = false;
  // Curl uses this list without copying it, so it is declared before the handles and thus
  // destroyed after them.
  Owned<curl_slist, curl_slist_free_all> m_headers;
  Owned<CURL, curl_easy_cleanup> m_easy;
  Owned<CURLM, curl_multi_cleanup> m_multi;
};

HttpStream::HttpStream(HttpRequest request) : m_transfer(std::make_unique<Transfer>(std::move(request))) {}

// Defined here because the unique_ptr needs the complete Transfer to destroy it.
HttpStream::~HttpStream() = default;

const HttpResponse& HttpStream::Response() { return m_transfer->Response(); }

size_t HttpStream::Read(std::span<char> buffer) { return m_transfer->Read(buffer); }

void HttpStream::Abort() { m_transfer->Abort(); }

}  // namespace engine
