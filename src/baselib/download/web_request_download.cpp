#include "baselib/download/web_request_download.h"

#include <thread>

#include "baselib/download/content_download.h"
#include "baselib/download/download_limits.h"
#include "baselib/download/web_request_extensions.h"
#include "engine/base/application.h"

namespace baselib {
namespace {

using namespace std::chrono;
using State = ContentDownload::ContentStateEnum;
using Code = WebRequestDownload::ErrorCodeEnum;

constexpr double BYTES_PER_KB = 1024;
constexpr milliseconds THROTTLE_PAUSE{100};

DateTime ToDateTime(sys_seconds time) {
  return DateTime::FromUnixSeconds(static_cast<double>(time.time_since_epoch().count()));
}

sys_seconds ToSeconds(DateTime time) {
  return sys_seconds(seconds(static_cast<int64_t>(std::floor(time.UnixSeconds()))));
}

bool IsStorageFull(const std::exception& failure) {
  const auto* error = dynamic_cast<const std::system_error*>(&failure);
  return error && (error->code() == std::errc::no_space_on_device || error->code().value() == EDQUOT);
}

Code CodeForStatus(int status) {
  if (status == HttpStatus::NOT_FOUND) return Code::NotFound;
  return status == HttpStatus::FORBIDDEN ? Code::Forbidden : Code::NoResponse;
}

/// Whether a part answers an ask for the file from that byte: it runs from there to the end of a file whose length
/// the server knows, and the body is as long as that.
bool IsRestOfFile(const HttpResponse& response, int64_t asked) {
  const std::optional<int64_t>& last = response.rangeLast;
  const std::optional<int64_t>& total = response.rangeTotal;
  if (response.rangeStart != asked || !last || !total || *last + 1 != *total) return false;
  return response.contentLength < 0 || response.contentLength == *total - asked;
}

/// Runs something that blocks with the lock released, and takes the lock again however it ends.
template <class Step>
auto Unlocked(std::unique_lock<std::recursive_mutex>& lock, const Step& step) {
  lock.unlock();
  const std::unique_ptr<std::unique_lock<std::recursive_mutex>, decltype([](auto* held) { held->lock(); })> relock(
      &lock);
  return step();
}

}  // namespace

/// What belongs to one Start. Its worker shares it, so that it outlasts the download's end.
struct WebRequestDownload::Attempt {
  UpdateCallback onDownloadUpdate;
  ErrorCallback onDownloadError;
  int64_t speedLimit = 0;
  int64_t sizeLimit = 0;
  /// Taken from the settings when the download starts, rather than at every chunk.
  int64_t freeSpaceKept = 0;
  std::optional<ContentDownload> contentFile;
  std::unique_ptr<HttpStream> httpWebRequest;
  int64_t range = 0;
  int64_t completedSize = 0;
  steady_clock::time_point beginTime;
};

WebRequestDownload::WebRequestDownload(std::string url, milliseconds timeout, milliseconds stallTimeout)
    : m_url(std::move(url)), m_timeout(timeout), m_stallTimeout(stallTimeout) {}

WebRequestDownload::~WebRequestDownload() {
  Lock lock(m_lock);
  DropAttempt();
  lock.unlock();
  m_workers.clear();
}

void WebRequestDownload::Start(const std::string& root, const std::string& localFileName, int64_t fullLength,
                               UpdateCallback notify, ErrorCallback error, int64_t speedLimit) {
  Application::KeepAwake();
  const Lock lock(m_lock);
  if (m_attempt) OnFailed(m_attempt->contentFile->state == State::Canceling ? Code::Cancel : Code::Abort);
  // The error callback may just have started another.
  DropAttempt();

  m_rootPath = root;
  m_localName = localFileName;
  m_totalSize = 0;
  m_isDone = false;
  m_errorCode = Code::None;
  m_attempt = std::make_shared<Attempt>();
  m_attempt->onDownloadUpdate = std::move(notify);
  m_attempt->onDownloadError = std::move(error);
  m_attempt->speedLimit = speedLimit;
  m_attempt->sizeLimit = fullLength > 0 ? fullLength : DownloadLimits::SizeLimit();
  m_attempt->freeSpaceKept = DownloadLimits::FreeSpaceKept();
  if (root.empty() || !StaysInsideFolder(localFileName)) {
    LogFailure("The name is not that of a file in the folder");
    return OnFailed(Code::DownloadError);
  }
  m_attempt->contentFile.emplace(FullName(), false);
  if (!Download(0)) return;

  std::erase_if(m_workers, [](const auto& worker) { return worker.wait_for(0s) == std::future_status::ready; });
  m_workers.push_back(std::async(std::launch::async, [this, attempt = m_attempt] { Work(*attempt); }));
}

Routine WebRequestDownload::StartYield(std::string root, std::string localFileName, int64_t fullLength,
                                       UpdateCallback notify, ErrorCallback error, int64_t speedLimit) {
  Start(root, localFileName, fullLength, std::move(notify), std::move(error), speedLimit);
  co_await WaitForWebRequestDownload();
}

Until WebRequestDownload::WaitForWebRequestDownload() const {
  return Until([this] { return IsDone(); });
}

void WebRequestDownload::Abort() {
  const Lock lock(m_lock);
  if (m_attempt && m_attempt->contentFile->state == State::Downloading) OnFailed(Code::Abort);
}

void WebRequestDownload::Cancel() {
  const Lock lock(m_lock);
  if (!m_attempt) {
    m_isDone = true;
    return;
  }
  m_attempt->contentFile->state = State::Canceling;
  // A read from a stalled server would never return to notice.
  if (m_attempt->contentFile->HasResponse()) m_attempt->httpWebRequest->Abort();
}

int64_t WebRequestDownload::Length() const {
  const Lock lock(m_lock);
  return m_totalSize;
}

float WebRequestDownload::Progress() const {
  const Lock lock(m_lock);
  if (!m_attempt || m_totalSize <= 0) return 0;
  const int64_t present = m_attempt->contentFile->LastTimeCompletedLength() + m_attempt->completedSize;
  return static_cast<float>(present) / static_cast<float>(m_totalSize);
}

std::string WebRequestDownload::RootPath() const {
  const Lock lock(m_lock);
  return m_rootPath;
}

std::string WebRequestDownload::LocalName() const {
  const Lock lock(m_lock);
  return m_localName;
}

std::string WebRequestDownload::FullName() const {
  const Lock lock(m_lock);
  return m_rootPath.empty() || m_localName.empty() ? "" : std::filesystem::path(m_rootPath) / m_localName;
}

bool WebRequestDownload::Download(int64_t range) {
  HttpRequest request{.url = m_url + m_localName,
                      .headers = {{"Accept-Encoding", "identity"}},
                      .responseTimeout = m_timeout,
                      .readsUntilClosed = true,
                      .maxBodySize = m_attempt->sizeLimit,
                      .stallTimeout = m_stallTimeout};
  if (range == 0) {
    request.headers.emplace_back("If-Modified-Since",
                                 FormatHttpDate(ToSeconds(m_attempt->contentFile->LastModified())));
  } else {
    request.headers.emplace_back("Range", fmt::format("bytes={}-", range));
  }
  m_attempt->range = range;
  m_attempt->beginTime = steady_clock::now();
  try {
    m_attempt->httpWebRequest = std::make_unique<HttpStream>(std::move(request));
    return true;
  } catch (const HttpError& failure) {
    LogFailure(failure.what());
    OnFailed(Code::NoResponse);
    return false;
  }
}

void WebRequestDownload::Work(Attempt& attempt) {
  Lock lock(m_lock);
  try {
    while (IsCurrent(attempt) && !attempt.contentFile->HasResponse()) {
      const HttpResponse response =
          Unlocked(lock, [&] { return WebRequestExtensions::BetterEndGetResponse(*attempt.httpWebRequest); });
      if (IsCurrent(attempt)) OnResponse(attempt, response);
    }
    while (IsCurrent(attempt)) ReadChunk(attempt, lock);
  } catch (const std::exception& failure) {
    if (IsCurrent(attempt)) OnBreakdown(attempt, failure);
  }
  attempt.httpWebRequest.reset();
}

void WebRequestDownload::OnResponse(Attempt& attempt, const HttpResponse& response) {
  ContentDownload& file = *attempt.contentFile;
  if (response.status == HttpStatus::NOT_MODIFIED) {
    // With nothing to go on from, asking again would only get the same answer.
    if (attempt.range != 0 || file.LastTimeCompletedLength() == 0) return OnFailed(Code::Abort);
    Download(file.LastTimeCompletedLength());
    return;
  }
  const bool isPart = response.status == HttpStatus::PARTIAL_CONTENT;
  if (!isPart && response.status != HttpStatus::OK) return OnFailed(CodeForStatus(response.status));
  if (isPart && response.rangeTotal.value_or(0) > attempt.sizeLimit) {
    throw HttpError(
        fmt::format("The file has {} bytes, more than its limit of {}", *response.rangeTotal, attempt.sizeLimit));
  }
  if (isPart && !IsRestOfFile(response, attempt.range)) {
    if (attempt.range == 0) throw HttpError("The server sent a part of the file that was not asked for");
    // Spliced on, it would make a file that is the right length and wrong, or one cut short.
    Log::Warning(
        "WebRequestDownload - \"{}\" was asked for from byte {} and answered with bytes {} to {} of {}: "
        "fetching it whole",
        m_localName, attempt.range, response.rangeStart.value_or(-1), response.rangeLast.value_or(-1),
        response.rangeTotal.value_or(-1));
    file.Restart();
    Download(0);
    return;
  }
  const bool isContinuation = isPart && attempt.range != 0;

  const DateTime modified = ToDateTime(response.lastModified.value_or(floor<seconds>(system_clock::now())));
  if (isContinuation && response.lastModified && modified > file.LastModified()) {
    throw HttpError("The file changed between the two requests");
  }
  const int64_t kept = isContinuation ? file.LastTimeCompletedLength() : 0;
  if (response.contentLength >= 0 && kept + response.contentLength > attempt.sizeLimit) {
    throw HttpError(fmt::format("The file has {} bytes, more than its limit of {}", kept + response.contentLength,
                                attempt.sizeLimit));
  }
  if (response.contentLength >= 0 &&
      !DownloadLimits::HasRoomFor(m_rootPath, response.contentLength, attempt.freeSpaceKept)) {
    LogFailure(fmt::format("{} bytes would leave too little free space for the saves", response.contentLength));
    return OnFailed(Code::SpaceNotEnough);
  }
  file.Accept(modified, isContinuation);
  m_totalSize = file.LastTimeCompletedLength() + response.contentLength;
}

void WebRequestDownload::ReadChunk(Attempt& attempt, Lock& lock) {
  ContentDownload& file = *attempt.contentFile;
  if (file.state == State::Canceling) return OnFailed(Code::Cancel);
  const size_t count = Unlocked(lock, [&] { return attempt.httpWebRequest->Read(file.buffer); });
  if (!IsCurrent(attempt)) return;
  const int64_t before = attempt.completedSize;
  const int64_t after = before + static_cast<int64_t>(count);
  if (file.LastTimeCompletedLength() + after > attempt.sizeLimit) {
    throw HttpError(fmt::format("The file grows past its limit of {} bytes", attempt.sizeLimit));
  }
  if (after / ROOM_CHECK_BYTES != before / ROOM_CHECK_BYTES &&
      !DownloadLimits::HasRoomFor(m_rootPath, 0, attempt.freeSpaceKept)) {
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                            "The free space that the saves need is reached");
  }
  file.Append(count);
  if (count == 0) return OnFinish();

  attempt.completedSize = after;
  const duration<double> elapsed = steady_clock::now() - attempt.beginTime;
  const auto speed = static_cast<float>(static_cast<double>(attempt.completedSize) / BYTES_PER_KB / elapsed.count());
  if (attempt.speedLimit >= 1 && speed > static_cast<float>(attempt.speedLimit)) {
    Unlocked(lock, [] { std::this_thread::sleep_for(THROTTLE_PAUSE); });
  }
  if (attempt.onDownloadUpdate && IsCurrent(attempt)) {
    attempt.onDownloadUpdate(*this, static_cast<int64_t>(count), speed, Progress());
  }
}

void WebRequestDownload::OnBreakdown(const Attempt& attempt, const std::exception& failure) {
  const ContentDownload& file = *attempt.contentFile;
  const auto* httpError = dynamic_cast<const HttpError*>(&failure);
  if (httpError && file.HasResponse() && file.state == State::Canceling) return OnFailed(Code::Cancel);
  if (httpError && !file.HasResponse() && httpError->IsTimeout()) return OnFailed(Code::TimeOut);
  LogFailure(failure.what());
  OnFailed(IsStorageFull(failure) ? Code::SpaceNotEnough : Code::DownloadError);
}

void WebRequestDownload::OnFinish() {
  m_attempt->contentFile->state = State::Completed;
  m_attempt->contentFile->Close();
  const std::shared_ptr<Attempt> attempt = std::exchange(m_attempt, nullptr);

  std::error_code isMissing;
  const auto length = static_cast<int64_t>(std::filesystem::file_size(FullName(), isMissing));
  const bool isUnmatched = length == 0 || (m_totalSize != 0 && length != m_totalSize);
  Conclude(*attempt, isMissing ? Code::FileMissing : isUnmatched ? Code::UnmatchedLength : Code::None);
  if (attempt->onDownloadUpdate) RunGuarded("a download", [&] { attempt->onDownloadUpdate(*this, 0, 0, 1); });
}

void WebRequestDownload::OnFailed(Code code) {
  Log::Error("OnFailed: {}", EnumName(code));
  const std::shared_ptr<Attempt> attempt = DropAttempt();
  Log::Error("{}{}\n==>ERROR_CODE:{}", m_url, m_localName, EnumName(code));
  Conclude(*attempt, code);
}

std::shared_ptr<WebRequestDownload::Attempt> WebRequestDownload::DropAttempt() {
  if (m_attempt && m_attempt->contentFile) {
    m_attempt->contentFile->state = State::Failed;
    m_attempt->contentFile->Close();
  }
  if (m_attempt && m_attempt->httpWebRequest) m_attempt->httpWebRequest->Abort();
  return std::exchange(m_attempt, nullptr);
}

void WebRequestDownload::Conclude(const Attempt& attempt, Code code) {
  m_errorCode = code;
  if (code != Code::None && attempt.onDownloadError) RunGuarded("a download", [&] { attempt.onDownloadError(*this); });
  // If the callback has started the next download, that one is not done.
  if (!m_attempt) m_isDone = true;
}

void WebRequestDownload::LogFailure(std::string_view message) const {
  Log::Error("WebRequestDownload - \"{}\" download failed!\nMessage:{}", m_localName, message);
}

}  // namespace baselib
