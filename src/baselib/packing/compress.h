#pragma once

#include <cstdint>
#include <string>

namespace baselib {

/// Packs and unpacks single files in the LZMA-alone layout, which despite their ending are not 7z archives. A missing
/// input quietly gives false; any other failure is logged too, and leaves the output as it was.
class Compress {
 public:
  static constexpr const char* EXTENSION = ".7z";

  /// Whether the ending stands anywhere in the name.
  static bool IsCompressFile(const std::string& fileName);
  static std::string GetCompressFileName(const std::string& fileName) { return fileName + EXTENSION; }
  /// Removes every occurrence of the ending.
  static std::string GetDefaultFileName(const std::string& compressFileName);

  /// Without an output name, it follows from the input's. Unpacking refuses a file that would grow past `maxSize`
  /// bytes, as a manifest states them, or past the settings' limit (DownloadLimits) at 0.
  static bool CompressFile(const std::string& inFile, const std::string& outFile = "");
  static bool DecompressFile(const std::string& inFile, const std::string& outFile = "", int64_t maxSize = 0);
  static bool CompressFileLZMA(const std::string& inFile, const std::string& outFile);
  static bool DecompressFileLZMA(const std::string& inFile, const std::string& outFile, int64_t maxSize = 0);
  /// As DecompressFileLZMA, within the same bounds and leaving the free space that the saves need (DownloadLimits),
  /// but a failure is thrown, unlogged.
  static void Unpack(const std::string& inFile, const std::string& outFile, int64_t maxSize = 0);

  /// The layout holds one file, so a folder is always refused.
  static bool CompressDirectory(const std::string& /*dir*/, const std::string& /*outFile*/) { return false; }
};

}  // namespace baselib
