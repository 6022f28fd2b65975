#include "engine/storage/pending_file.h"

#include <string>

#include <unistd.h>

namespace engine {
namespace {

int writesStarted = 0;

// A name of this process and this write: another game on the folder, or a file that a run as another user left, can
// neither take it over nor block it. The first read of a folder clears away what a killed process left behind.
std::filesystem::path PendingPath(std::filesystem::path target) {
  return target += "." + std::to_string(getpid()) + "-" + std::to_string(++writesStarted) + ".pending";
}

}  // namespace

PendingFile::PendingFile(const std::filesystem::path& target) : PendingFile(target, PendingPath(target)) {}

PendingFile::PendingFile(const std::filesystem::path& target, std::filesystem::path pending)
    : File(pending, Mode::Create), m_target(target), m_pending(std::move(pending)) {}

PendingFile::~PendingFile() {
  std::error_code ignored;
  if (!m_isCommitted) std::filesystem::remove(m_pending, ignored);
}

void PendingFile::Commit() {
  std::filesystem::rename(m_pending, m_target);
  m_isCommitted = true;
}

}  // namespace engine
