/*
 * Makes a uniquely named folder and deletes it with its owner.
 */
#include "engine/base/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder(std::string_view namePrefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / namePrefix).string() + "-XXXXXX";
  // mkdtemp writes the chosen letters over the X's, so afterwards the pattern is the real path.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error code keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace engine
