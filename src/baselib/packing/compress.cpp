/*
 * Adds naming, checks and logging around the engine's LZMA coder. The named calls fill in a
 * missing output name, turn away an input that is no file and turn exceptions into false, while
 * Unpack sets the limits and lets exceptions through.
 */
#include "baselib/packing/compress.h"

#include "baselib/download/download_limits.h"
#include "baselib/helpers/try_or_log.h"
#include "baselib/text/strings.h"
#include "engine/storage/archive/lzma_file.h"
#include "engine/storage/file.h"

namespace baselib {

bool Compress::IsCompressFile(const std::string& fileName) { return fileName.find(EXTENSION) != std::string::npos; }

std::string Compress::GetDefaultFileName(const std::string& compressFileName) {
  return ReplaceAll(compressFileName, EXTENSION, "");
}

bool Compress::CompressFile(const std::string& inFile, const std::string& outFile) {
  return CompressFileLZMA(inFile, outFile.empty() ? GetCompressFileName(inFile) : outFile);
}

bool Compress::DecompressFile(const std::string& inFile, const std::string& outFile, int64_t maxSize) {
  return DecompressFileLZMA(inFile, outFile.empty() ? GetDefaultFileName(inFile) : outFile, maxSize);
}

bool Compress::CompressFileLZMA(const std::string& inFile, const std::string& outFile) {
  return engine::IsFile(inFile) && TryOrLog([&] { engine::CompressLzmaFile(inFile, outFile); });
}

bool Compress::DecompressFileLZMA(const std::string& inFile, const std::string& outFile, int64_t maxSize) {
  return engine::IsFile(inFile) && TryOrLog([&] { Unpack(inFile, outFile, maxSize); });
}

void Compress::Unpack(const std::string& inFile, const std::string& outFile, int64_t maxSize) {
  // A negative maxSize also takes the settings' limit; cast to unsigned, -1 would be a huge bound.
  const int64_t bound = maxSize > 0 ? maxSize : DownloadLimits::SizeLimit();
  std::filesystem::path folder = std::filesystem::path(outFile).parent_path();
  // A bare name such as "a.txt" has no parent, so the current folder stands in.
  if (folder.empty()) folder = ".";
  engine::DecompressLzmaFile(inFile, outFile, static_cast<uint64_t>(bound), [&](uint64_t bytes) {
    // Clamped first, since a count above INT64_MAX would turn negative in the cast.
    return DownloadLimits::HasRoomFor(folder, static_cast<int64_t>(std::min<uint64_t>(bytes, INT64_MAX)));
  });
}

}  // namespace baselib
