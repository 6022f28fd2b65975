/*
 * Queues picture requests and runs each as a routine that downloads, decodes and then reports
 * through callbacks. Update counts a task as running when it starts it, and the routine takes it
 * off the count at its end, which frees the place for another.
 */
#include "commonui/images/image_downloader.h"

#include "commonui/images/picture_decoding.h"

namespace commonui {

void ImageDownloader::GetAll(const std::vector<std::string>& urls, const std::vector<TextureCallback>& callbacks) {
  for (std::size_t i = 0; i < urls.size(); ++i) Enqueue(urls[i], i < callbacks.size() ? callbacks[i] : nullptr);
}

void ImageDownloader::Enqueue(std::string url, TextureCallback callback) {
  mQueue.push_back({std::move(url), std::move(callback)});
}

void ImageDownloader::Update() {
  if (mCurrentCount >= MAX_REQUEST || mQueue.empty()) return;
  TaskInfo task = std::move(mQueue.front());
  mQueue.pop_front();
  Log::Info("Start: {}", task.url);
  // Raised before the routine starts, since the routine itself lowers it.
  ++mCurrentCount;
  StartRoutine(Download(std::move(task)));
}

Routine ImageDownloader::Download(TaskInfo task) {
  const auto request = std::make_unique<WebRequest>(HttpRequest{.url = task.url});
  request->Send();
  co_await *request;
  std::optional<Bitmap> pixels;
  if (!request->Failed()) {
    PictureDecoding decoding(request->Body());
    co_await decoding;
    pixels = decoding.Take();
  }
  // Empty after a failed request as well as after bytes that did not decode. The task's own
  // callback is not called then; only OnError hears of it.
  if (!pixels) {
    const std::string error = request->Failed() ? request->Error() : "Not a picture: " + task.url;
    Log::Error("{}", error);
    if (OnError) OnError(*request, error);
  } else {
    auto texture = std::make_shared<Texture>(std::move(*pixels));
    if (task.callback) task.callback(texture);
    if (OnDone) OnDone(*request, texture);
  }
  --mCurrentCount;
}

}  // namespace commonui
