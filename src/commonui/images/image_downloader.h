#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "baselib/singletons/boot_mono_singleton.h"
#include "commonui/common.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"

namespace commonui {

/// Downloads pictures in the order asked, at most MAX_REQUEST at a time and one more each frame.
class ImageDownloader final : public baselib::BootMonoSingleton<ImageDownloader> {
 public:
  static constexpr int MAX_REQUEST = 10;

  using TextureCallback = std::function<void(std::shared_ptr<Texture>)>;

  struct TaskInfo {
    std::string url;
    TextureCallback callback;
  };

  std::function<void(const WebRequest& request, const std::string& error)> OnError;
  std::function<void(const WebRequest& request, std::shared_ptr<Texture> texture)> OnDone;

  void GetOne(std::string url, TextureCallback callback = nullptr) { Enqueue(std::move(url), std::move(callback)); }
  /// The callback of the same index, or none when the list is shorter.
  void GetAll(const std::vector<std::string>& urls, const std::vector<TextureCallback>& callbacks = {});
  void Enqueue(std::string url, TextureCallback callback);

  int CurrentCount() const { return mCurrentCount; }
  std::size_t QueuedCount() const { return mQueue.size(); }

 private:
  void Update() override;
  Routine Download(TaskInfo task);

  std::deque<TaskInfo> mQueue;
  int mCurrentCount = 0;
};

}  // namespace commonui
