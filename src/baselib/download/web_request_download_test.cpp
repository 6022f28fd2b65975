/*
 * Downloads one sample file into the writable folder, logs its chunks and a failure, and ends with
 * the same closing line whether or not it succeeded.
 */
#include "baselib/download/web_request_download_test.h"

#include "baselib/download/web_request_download.h"
#include "baselib/files/platform.h"

namespace baselib {
namespace {

constexpr const char* SAMPLE_FILE = "p001main";
constexpr int SPEED_LIMIT = 200;

// Progress runs from 0 to 1, so 0.25 is logged as 25%.
void LogUpdate(WebRequestDownload&, int64_t bytes, float speed, float progress) {
  Log::Info("---->{}   {}KB/S  {}%", bytes, speed, progress * 100);
}

void LogError(WebRequestDownload& download) { Log::Info("{}", EnumName(download.ErrorCode())); }

}  // namespace

Routine WebRequestDownloadTest::Fetch() {
  // Lives in the coroutine's frame, and so outlasts the wait below.
  WebRequestDownload download(m_url);
  co_await download.StartYield(Platform::PERSISTENT_DATA_PATH(), SAMPLE_FILE, 0, LogUpdate, LogError, SPEED_LIMIT);
  Log::Error("----Finished");
}

}  // namespace baselib
