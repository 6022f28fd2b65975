/*
 * Loads the video library when a video is first opened and passes each file to its entry point.
 * The outcome, a function or an error text, is kept under one mutex and reused by later calls;
 * isLoaded is atomic so that it can be read without waiting for a load.
 */
#include "engine/video/video_module.h"

#include <atomic>
#include <mutex>

#include <dlfcn.h>

namespace engine {
namespace {

constexpr const char* MODULE_NAME = "video_module.so";

std::mutex loading;
std::filesystem::path moduleFile;
std::atomic<bool> isLoaded = false;
OpenVideoFunction openVideo = nullptr;
std::string loadError;

std::filesystem::path BesideProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // A bare name leaves dlopen to look through the system's library paths.
  return error ? std::filesystem::path(MODULE_NAME) : program.parent_path() / MODULE_NAME;
}

/// Once a run; the module stays loaded to the end.
OpenVideoFunction Load(std::string& error) {
  const std::scoped_lock lock(loading);
  // A failure is remembered too, so later videos get the same reason without another attempt.
  if (!openVideo && loadError.empty()) {
    const std::filesystem::path file = moduleFile.empty() ? BesideProgram() : moduleFile;
    // RTLD_NOW resolves functions at once, so a missing one is reported here and not in mid-play.
    if (void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      openVideo = reinterpret_cast<OpenVideoFunction>(dlsym(module, OPEN_VIDEO_SYMBOL));
      if (!openVideo) loadError = fmt::format("{} has no {}", file.string(), OPEN_VIDEO_SYMBOL);
      isLoaded = true;
    } else {
      loadError = dlerror();
    }
  }
  error = loadError;
  return openVideo;
}

}  // namespace

void VideoModule::SetFile(std::filesystem::path file) {
  const std::scoped_lock lock(loading);
  moduleFile = std::move(file);
}

bool VideoModule::IsLoaded() { return isLoaded; }

std::unique_ptr<VideoDecoder> VideoModule::Open(const std::filesystem::path& file, VideoPicture& first,
                                                std::string& error) {
  const OpenVideoFunction open = Load(error);
  if (!open) return nullptr;
  // The lock is already released, so several files can open at the same time.
  return std::unique_ptr<VideoDecoder>(open(file.c_str(), &first, &error));
}

}  // namespace engine
