#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "commonui/common.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "engine/storage/json.h"
#include "engine/storage/json_mapping.h"

namespace commonui {

/// The promotion client's HTTP layer. Each call is a routine to start on a component; it looks at the request once a
/// frame and ends with the component. Callbacks are called on success only: every failure is logged.
class CommonRequests {
 public:
  static constexpr int TIMEOUT_SECONDS = 5;
  static constexpr int REDIRECT_LIMIT = 1;
  /// Pictures this wide or narrower are dropped.
  static constexpr int MIN_PICTURE_WIDTH = 64;

  template <class T>
  using InfoCallback = std::function<void(const WebRequest& request, const T& answer)>;
  using ImageCallback = std::function<void(std::shared_ptr<Texture> texture, const std::string& url)>;

  /// Posts the JSON body, with the header `signKey` set to `signKeyValue` unless that is empty, and hands the answer,
  /// read as a Json or mapped onto T's fields, to the callback, which may be empty.
  template <class T>
  static Routine RequestInfo(std::string url, std::string data, std::string signKey, std::string signKeyValue,
                             InfoCallback<T> callback) {
    return Post(std::move(url), std::move(data), std::move(signKey), std::move(signKeyValue),
                [callback = std::move(callback)](const WebRequest& request, const std::string& text) {
                  if constexpr (std::is_same_v<T, Json>) {
                    const Json answer = Json::Parse(text);
                    if (callback) callback(request, answer);
                  } else {
                    const T answer = FromJson<T>(text);
                    if (callback) callback(request, answer);
                  }
                });
  }

  /// Fetches a picture from an http or https address.
  static Routine RequestImage(std::string url, ImageCallback callback);

 private:
  using AnswerReader = std::function<void(const WebRequest& request, const std::string& text)>;

  /// The reader may throw: that is logged with the answer.
  static Routine Post(std::string url, std::string data, std::string signKey, std::string signKeyValue,
                      AnswerReader read);
};

}  // namespace commonui
