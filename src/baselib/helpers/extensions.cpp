/*
 * Moves and deletes folder trees, finds scene objects by path and turns text into numbers. Moving
 * and deleting work from listings that are complete before the listed entries are touched, and
 * both end in one remove_all. Number lists are split first and converted part by part, so a single
 * bad part throws and the call returns no list.
 */
#include "baselib/helpers/extensions.h"

#include <bit>

#include "baselib/files/folder_listing.h"
#include "baselib/text/parse_number.h"
#include "baselib/text/strings.h"
#include "engine/scene/scenes.h"

namespace baselib {
namespace {

namespace fs = std::filesystem;

// Strips backslashes and spaces from the end, but not '/'. If nothing else is in the text, npos +
// 1 wraps to 0 and the path comes out empty.
fs::path WithoutTrailingClutter(const std::string& path) { return path.substr(0, path.find_last_not_of("\\ ") + 1); }

void MoveFile(const fs::path& file, const fs::path& target) {
  std::error_code error;
  fs::rename(file, target, error);
  // A rename cannot cross from one device to another. The original goes with its tree.
  if (error) fs::copy_file(file, target, fs::copy_options::overwrite_existing);
}

template <class Number>
Number ToNumber(const std::string& text) {
  if (const std::optional<Number> number = ParseNumber<Number>(text)) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

template <class Objects>
Ref<Object> FirstNamed(const Objects& objects, const std::string& name) {
  for (const auto& object : objects) {
    if (object->name == name) return object;
  }
  return nullptr;
}

}  // namespace

void Extensions::MoveDirectory(const std::string& source, const std::string& target) {
  // The source must exist, or canonical throws; the target need not. Both are resolved fully so
  // that the check below can compare them component by component.
  const fs::path from = fs::canonical(WithoutTrailingClutter(source));
  const fs::path to = fs::weakly_canonical(fs::absolute(WithoutTrailingClutter(target)));
  // The last step would delete what had just been moved.
  if (std::ranges::mismatch(from, to).in1 == from.end())
    throw std::invalid_argument("Cannot move a folder into itself");
  // With source /a and target /b, /a/x/1.txt goes to /b/x/1.txt. Folders are created only as
  // parents of files, so an empty one is not carried over.
  for (const fs::path& file : ListFilesInTree(from)) {
    const fs::path destination = to / file.lexically_relative(from);
    fs::create_directories(destination.parent_path());
    MoveFile(file, destination);
  }
  fs::remove_all(from);
}

void Extensions::DeleteDirectory(const std::string& targetDir) {
  // For a link, the folder it points to keeps its permissions and contents; remove_all takes away
  // the link itself.
  if (!fs::is_symlink(targetDir)) {
    // Comes before the listing, since the owner needs these rights to read the folder and to
    // remove its entries.
    fs::permissions(targetDir, fs::perms::owner_all, fs::perm_options::add);
    for (const fs::path& entry : ListEntries(targetDir)) {
      if (IsRealFolder(entry)) DeleteDirectory(entry);
    }
  }
  fs::remove_all(targetDir);
}

std::string Extensions::GetOrvaneDateString(DateTime time) {
  const auto [year, month, day, hour, minute, second] = time.ToCalendar();
  return fmt::format("{}{:02}{:02}{:02}{:02}{:02}", year, month, day, hour, minute, second);
}

Rect Extensions::IntersectionWith(const Rect& rect, const Rect& other) {
  // Spans 0 to 2 and 5 to 6 on one axis give min 5 and max 2, a size of -3.
  return {glm::max(rect.min, other.min), glm::min(rect.max, other.max)};
}

// The test above 1 also keeps out the lowest int, which as unsigned has a single bit set.
bool Extensions::IsPowerOfTwo(int value) { return value > 1 && std::has_single_bit(static_cast<unsigned>(value)); }

Ref<Object> Extensions::FindByHierarchyPath(const std::string& path) {
  if (path.empty() || path.starts_with('/')) return nullptr;
  const std::vector<std::string> names = Split(path, '/');
  Ref<Object> found = FirstNamed(Scenes::Active().Roots(), names.front());
  // Takes the first match at each level and does not go back: of two siblings with the same name,
  // only the first is searched further.
  for (size_t i = 1; found && i < names.size(); ++i) found = FirstNamed(found->Children(), names[i]);
  return found;
}

std::vector<float> Extensions::ToFloatArray(const std::string& str, char delimiter) {
  std::vector<float> numbers;
  for (const std::string& part : Split(str, delimiter)) numbers.push_back(ToNumber<float>(part));
  return numbers;
}

std::vector<float> Extensions::ToFloatArray(const std::string& str, const std::string& delimiter) {
  // An empty delimiter makes at() throw std::out_of_range.
  return ToFloatArray(str, delimiter.at(0));
}

std::vector<int> Extensions::ToIntArray(const std::string& str, char delimiter) {
  std::vector<int> numbers;
  for (const std::string& part : Split(str, delimiter)) {
    Log::Info("===>{}    with {}", part, delimiter);
    numbers.push_back(ToNumber<int>(part));
  }
  return numbers;
}

std::vector<int> Extensions::ToIntArray(const std::string& str, const std::string& delimiter) {
  return ToIntArray(str, delimiter.at(0));
}

}  // namespace baselib
