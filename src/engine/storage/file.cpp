#include "engine/storage/file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr size_t CHUNK_SIZE = 64 * 1024;
constexpr mode_t NEW_FILE_PERMISSIONS = 0666;

int OpenFlags(File::Mode mode) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  if (mode == File::Mode::Read) return O_RDONLY | O_NONBLOCK;
  return mode == File::Mode::Create ? O_RDWR | O_CREAT | O_TRUNC : O_RDWR;
}

}  // namespace

File::File(std::filesystem::path path, Mode mode)
    : m_path(std::move(path)), m_descriptor(open(m_path.c_str(), OpenFlags(mode) | O_CLOEXEC, NEW_FILE_PERMISSIONS)) {
  Checked(m_descriptor, "open");
  if (mode != Mode::Read) return;
  // Only a regular file ends: a FIFO may hold reads for ever, and a device such as /dev/zero never runs dry.
  struct stat status {};
  Checked(fstat(m_descriptor, &status), "measure");
  if (!S_ISREG(status.st_mode)) {
    close(m_descriptor);
    throw std::system_error(EINVAL, std::generic_category(), fmt::format("Not a regular file: {}", m_path.string()));
  }
  // Reads of a regular file never wait anyway; later ones should not see EAGAIN from a flag left on.
  Checked(fcntl(m_descriptor, F_SETFL, fcntl(m_descriptor, F_GETFL) & ~O_NONBLOCK), "read");
}

File::~File() { close(m_descriptor); }

size_t File::Read(std::span<char> buffer) {
  size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t count = read(m_descriptor, buffer.data() + filled, buffer.size() - filled);
    if (count == 0) break;
    if (count < 0 && errno == EINTR) continue;
    filled += Checked(count, "read");
  }
  return filled;
}

void File::ReadToEnd(const ByteSink& sink) {
  std::vector<char> chunk(CHUNK_SIZE);
  while (const size_t count = Read(chunk)) sink({chunk.data(), count});
}

void File::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(m_descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    bytes.remove_prefix(Checked(count, "write"));
  }
}

void File::Seek(int64_t position) { Checked(lseek(m_descriptor, position, SEEK_SET), "seek in"); }

void File::Truncate(int64_t length) {
  Checked(ftruncate(m_descriptor, length), "cut");
  Seek(length);
}

int64_t File::Size() const {
  struct stat status {};
  Checked(fstat(m_descriptor, &status), "measure");
  return status.st_size;
}

void File::Sync() { Checked(fsync(m_descriptor), "sync"); }

int64_t File::Checked(int64_t result, const char* action) const {
  if (result >= 0) return result;
  const int error = errno;
  throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, m_path.string()));
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

int64_t ChangedAt(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return 0;
  return static_cast<int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

bool MarkChanged(const std::filesystem::path& path) {
  return utimensat(AT_FDCWD, path.c_str(), nullptr, AT_SYMLINK_NOFOLLOW) == 0;
}

std::string ReadFile(const std::filesystem::path& path, size_t maxBytes) {
  std::string content;
  File(path, File::Mode::Read).ReadToEnd([&](std::string_view bytes) {
    // Counted as read, not by the size at open: the file may grow while it is read.
    if (bytes.size() > maxBytes - content.size()) {
      throw std::system_error(EFBIG, std::generic_category(),
                              fmt::format("More than {} bytes in {}", maxBytes, path.string()));
    }
    content += bytes;
  });
  return content;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  File(path, File::Mode::Create).Write(bytes);
}

void CreateParentFolder(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
}

bool StaysInsideFolder(std::string_view name) {
  // Backslashes count as separators, since some callers turn them into slashes later.
  std::string path(name);
  std::ranges::replace(path, '\\', '/');
  return !path.empty() && path.front() != '/' && path.find('\0') == std::string::npos &&
         ("/" + path + "/").find("/../") == std::string::npos;
}

}  // namespace engine
