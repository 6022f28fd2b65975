#include "engine/storage/pending_file.h"

namespace engine {
namespace {

// Always the same name, so that what a killed process left behind is used up by the next write.
std::filesystem::path PendingPath(std::filesystem::path target) { return target += ".pending"; }

}  // namespace

PendingFile::PendingFile(const std::filesystem::path& target)
    : File(PendingPath(target), Mode::Create), m_target(target) {}

PendingFile::~PendingFile() {
  std::error_code ignored;
  if (!m_isCommitted) std::filesystem::remove(PendingPath(m_target), ignored);
}

void PendingFile::Commit() {
  std::filesystem::rename(PendingPath(m_target), m_target);
  m_isCommitted = true;
}

}  // namespace engine
