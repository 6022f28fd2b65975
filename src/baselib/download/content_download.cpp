#include "baselib/download/content_download.h"

#include "baselib/helpers/try_or_log.h"
#include "baselib/text/parse_number.h"

namespace baselib {

ContentDownload::ContentDownload(std::string fileName, bool isNew) : m_fileFullName(std::move(fileName)) {
  OpenFile(isNew, true);
}

void ContentDownload::OpenFile(bool isNew, bool failedRetry) {
  const std::string partial = TempFileFullName();
  try {
    CreateParentFolder(partial);
    if (isNew || !std::filesystem::exists(partial)) {
      Log::Info("WebRequestDownload - OpenFile - create new file\n{}", partial);
      m_fs.emplace(partial, File::Mode::Create);
      return;
    }
    Log::Info("WebRequestDownload - OpenFile - read old file\n{}", partial);
    m_fs.emplace(partial, File::Mode::Update);
    const int64_t length = m_fs->Size();
    if (ReadLastModified(m_lastModified)) m_lastTimeCompletedLength = length - FILE_LAST_MODIFIED_SIZE;
  } catch (const std::exception& failure) {
    Log::Error("WebRequestDownload - OpenFile:{}\n{}", failure.what(), partial);
    Discard();
    if (failedRetry) OpenFile(true, false);
  }
}

bool ContentDownload::ReadLastModified(DateTime& time) {
  if (!m_fs || m_fs->Size() <= FILE_LAST_MODIFIED_SIZE) return false;
  std::array<char, FILE_LAST_MODIFIED_SIZE> digits{};
  m_fs->Seek(m_fs->Size() - FILE_LAST_MODIFIED_SIZE);
  m_fs->Read(digits);

  const std::optional<int64_t> ticks = ParseNumber<int64_t>({digits.data(), digits.size()});
  if (!ticks || DateTime::FromTicks(*ticks).Ticks() != *ticks) {
    Log::Info("WebRequestDownload - ReadLastModified: The file does not end in a time");
    return false;
  }
  time = DateTime::FromTicks(*ticks);
  return true;
}

bool ContentDownload::WriteLastModified(DateTime time) {
  return m_fs && TryOrLog([&] { m_fs->Write(fmt::format("{:0{}}", time.Ticks(), FILE_LAST_MODIFIED_SIZE)); });
}

void ContentDownload::Accept(DateTime responseTime, bool isContinuation) {
  if (!isContinuation) m_lastTimeCompletedLength = 0;
  if (m_fs && m_fs->Size() > 0) m_fs->Truncate(m_lastTimeCompletedLength);
  m_responseTime = responseTime;
}

void ContentDownload::Restart() {
  if (m_fs) m_fs->Truncate(0);
  m_lastTimeCompletedLength = 0;
  m_lastModified = DateTime();
}

void ContentDownload::Append(size_t count) {
  if (!m_fs) throw std::runtime_error("The partial file is not open");
  m_fs->Write({buffer.data(), count});
}

void ContentDownload::CloseFile(std::optional<DateTime> lastModified) {
  if (state == ContentStateEnum::Completed) {
    m_fs.reset();
    if (std::filesystem::exists(TempFileFullName())) std::filesystem::rename(TempFileFullName(), m_fileFullName);
  } else if (lastModified && WriteLastModified(*lastModified)) {
    m_fs.reset();
  } else {
    Discard();
  }
}

void ContentDownload::Discard() {
  m_fs.reset();
  std::error_code ignored;
  std::filesystem::remove(TempFileFullName(), ignored);
}

}  // namespace baselib
