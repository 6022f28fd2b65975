/*
 * Runs a request to its end on a thread of its own and publishes the result through a shared
 * future. A valid future means sent and a ready one means done, so each path, be it a local file,
 * a failure or an abort, must end by filling it.
 */
#include "engine/net/web_request.h"

#include <fmt/format.h>

#include "engine/net/http_stream.h"
#include "engine/storage/file.h"

namespace engine {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr size_t CHUNK_SIZE = 64 * 1024;

bool IsLocal(const std::string& url) { return url.starts_with(FILE_SCHEME) || url.find("://") == std::string::npos; }

}  // namespace

WebRequest::WebRequest(HttpRequest request, Scope scope) : m_request(std::move(request)), m_scope(scope) {}

WebRequest::~WebRequest() { Abort(); }

void WebRequest::Send() {
  if (IsSent()) return;
  if (m_scope == Scope::WebAndFiles && IsLocal(Url())) return Complete(ReadLocalFile());
  try {
    m_stream = std::make_unique<HttpStream>(m_request);
    auto promise = std::make_shared<std::promise<Outcome>>();
    // Set before the thread starts, so that the request counts as sent from then on.
    m_outcome = promise->get_future().share();
    ++s_downloading;
    try {
      // Counted down only once the outcome is there to see.
      m_worker = std::async(std::launch::async, [this, promise] {
        promise->set_value(Download());
        --s_downloading;
      });
    } catch (...) {
      // No thread was started to count down, so it is done here; the outer handler then records
      // the error.
      --s_downloading;
      throw;
    }
  } catch (const std::exception& failure) {
    Complete({.error = failure.what()});
  }
}

void WebRequest::Abort() {
  // An unsent request is completed with the error, which also turns a later Send into nothing.
  if (!IsSent()) Complete({.error = "Request aborted"});
  if (m_stream) m_stream->Abort();
  Wait();
}

void WebRequest::Wait() const {
  if (IsSent()) m_outcome.wait();
}

bool WebRequest::WaitFor(std::chrono::milliseconds limit) const {
  return IsSent() && m_outcome.wait_for(limit) == std::future_status::ready;
}

const WebRequest::Outcome& WebRequest::Result() const {
  static const Outcome NONE;
  return IsDone() ? m_outcome.get() : NONE;
}

void WebRequest::Complete(Outcome outcome) {
  std::promise<Outcome> promise;
  m_outcome = promise.get_future();
  promise.set_value(std::move(outcome));
}

WebRequest::Outcome WebRequest::ReadLocalFile() const {
  try {
    return {HttpStatus::OK, ReadFile(Url().starts_with(FILE_SCHEME) ? Url().substr(FILE_SCHEME.size()) : Url())};
  } catch (const std::system_error& failure) {
    const bool isMissing = failure.code() == std::errc::no_such_file_or_directory;
    // A missing file reads as an HTTP error, any other failure as a network error with status 0.
    return {.status = isMissing ? HttpStatus::NOT_FOUND : 0, .error = failure.what()};
  }
}

WebRequest::Outcome WebRequest::Download() {
  Outcome outcome;
  try {
    const HttpResponse& response = m_stream->Response();
    outcome.status = response.status;
    std::vector<char> chunk(CHUNK_SIZE);
    while (const size_t count = m_stream->Read(chunk)) {
      outcome.body.append(chunk.data(), count);
      if (response.contentLength > 0) m_progress = static_cast<float>(outcome.body.size()) / response.contentLength;
    }
    if (outcome.status >= HttpStatus::FIRST_ERROR) outcome.error = fmt::format("HTTP status {}", outcome.status);
  } catch (const std::exception& failure) {
    // A body that broke off is dropped, but a status already received stays.
    outcome.body.clear();
    outcome.error = failure.what();
  }
  return outcome;
}

}  // namespace engine
