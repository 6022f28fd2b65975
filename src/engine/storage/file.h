#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Receives a stream of bytes piece by piece. Throughout storage, bytes are held in strings.
using ByteSink = std::function<void(std::string_view bytes)>;

/// An open file without a buffer of its own. Every failure is a std::system_error that names the path.
class File {
 public:
  enum class Mode {
    Read,
    Create,  ///< Empties or creates the file.
    Update,  ///< Reads and writes an existing file.
  };

  File(std::filesystem::path path, Mode mode);
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  /// Fills the buffer and gives the count, which falls short only at the end of the file.
  size_t Read(std::span<char> buffer);
  /// Hands over the rest of the file without holding it in memory.
  void ReadToEnd(const ByteSink& sink);
  void Write(std::string_view bytes);
  void Seek(int64_t position);
  /// Cuts the file to that length and continues from there.
  void Truncate(int64_t length);
  int64_t Size() const;
  /// Waits until the storage device has what was written.
  void Sync();

 private:
  int64_t Checked(int64_t result, const char* action) const;

  std::filesystem::path m_path;
  int m_descriptor;
};

/// Whether there is a file, and not a folder, at that path. It never throws.
bool IsFile(const std::filesystem::path& path);

/// When what lies at the path, itself and not what a link there leads to, was last changed, in nanoseconds of the
/// system's clock; the first moment of all where nothing lies. It never throws.
int64_t ChangedAt(const std::filesystem::path& path);
/// Makes that moment now, also for a link or a FIFO, without following or opening it. False where it cannot.
bool MarkChanged(const std::filesystem::path& path);

/// Far beyond any save, setting, picture, manifest or bundle that the game reads whole, and far below what would
/// exhaust the device: the bound for reading what anything outside the game may have put in its folders.
inline constexpr size_t MAX_READ_BYTES = 64 * 1024 * 1024;

/// The whole file. Throws std::system_error, also for anything but a regular file and for one longer than maxBytes,
/// which is bounded by default since every file read whole may have been put there by something outside the game.
std::string ReadFile(const std::filesystem::path& path, size_t maxBytes = MAX_READ_BYTES);

/// Writes in place, in a folder that exists, and throws std::system_error. Saves go through SafeFile instead.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Creates the folder that a file is to lie in, if its path names one.
void CreateParentFolder(const std::filesystem::path& file);

/// Whether a name from outside may be joined to a folder: it is not empty or absolute and has no ".." segment.
bool StaysInsideFolder(std::string_view name);

}  // namespace engine
