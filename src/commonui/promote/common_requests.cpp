/*
 * Sends the promotion requests as routines that suspend until the answer is in. Both check
 * reachability first, then send, wait and log a failure. Post passes the answer's text to a
 * reader, which parses it and calls the caller's callback; RequestImage decodes the body into a
 * texture. A caller that must know of a failure gets no signal from here.
 */
#include "commonui/promote/common_requests.h"

#include <chrono>

#include "commonui/images/picture_decoding.h"
#include "engine/net/network.h"
#include "engine/render/bitmap.h"

namespace commonui {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view NOT_REACHABLE = "Internet not reachable!";
constexpr const char* CONTENT_TYPE = "application/json;charset=utf-8";

std::string FailureLine(const WebRequest& request) {
  return fmt::format("{}  \n< {}  <- MOREGAME: {} {}", request.Url(), request.Status(), request.Error(),
                     request.Body());
}

}  // namespace

// The strings are taken by value because the routine goes on after the starting call has returned,
// when references to the caller's strings could dangle.
Routine CommonRequests::Post(std::string url, std::string data, std::string signKey, std::string signKeyValue,
                             AnswerReader read) {
  if (!Network::IsReachable()) {
    Log::Error("{}", NOT_REACHABLE);
    co_return;
  }
  // The address is copied, not moved, since the failure lines below still print it.
  HttpRequest http{.url = url,
                   .body = std::move(data),
                   .headers = {{"Content-Type", CONTENT_TYPE}},
                   .timeout = std::chrono::seconds(TIMEOUT_SECONDS),
                   .redirectLimit = REDIRECT_LIMIT};
  if (!signKeyValue.empty()) http.headers.emplace_back(std::move(signKey), std::move(signKeyValue));
  // Addresses come from settings and servers: only http and https, redirects included.
  const auto request = std::make_unique<WebRequest>(std::move(http));
  request->Send();
  co_await *request;

  if (request->Failed()) {
    Log::Error("{}", FailureLine(*request));
    co_return;
  }
  // A reference into the request, which must therefore live until the reader has returned.
  const std::string& text = request->Body();
  // An empty answer ends the routine without a log line, and the callback is not called.
  if (text.empty()) co_return;
  try {
    // The reader also runs the caller's callback, so an exception thrown there is caught and
    // logged here just like a parsing error.
    read(*request, text);
  } catch (const std::exception& failure) {
    Log::Error("{}\n-> {}\n{}\n\n{}", url, failure.what(), TypeName(typeid(failure)), text);
  } catch (...) {
    Log::Error("{}\n-> unknown failure\n\n\n{}", url, text);
  }
}

Routine CommonRequests::RequestImage(std::string url, ImageCallback callback) {
  if (!Network::IsReachable()) {
    Log::Error("{}", NOT_REACHABLE);
    co_return;
  }
  if (url.empty()) {
    Log::Warning("You are request a null/empty url of image!");
    co_return;
  }
  // Picture addresses come from the server: only http and https, redirects included.
  const auto request = std::make_unique<WebRequest>(
      HttpRequest{.url = url, .timeout = std::chrono::seconds(TIMEOUT_SECONDS), .redirectLimit = REDIRECT_LIMIT});
  request->Send();
  co_await *request;

  if (request->Failed()) {
    Log::Warning("{}", FailureLine(*request));
    // A failed download also gives up one frame before the routine ends, as a finished one does.
    co_await NextFrame();
    co_return;
  }
  // What is fetched here is kept in the cache, which takes no larger picture.
  PictureDecoding decoding(request->Body(), Bitmap::LARGEST_KEPT_SIDE);
  co_await decoding;
  if (std::optional<Bitmap> pixels = decoding.Take(); !pixels) {
    Log::Error("Could not decode the picture at {}", url);
  } else if (pixels->Width() > MIN_PICTURE_WIDTH) {
    // Reached from a width of 65 pixels up. A picture of exactly 64 is dropped with neither a
    // callback nor a log line.
    auto texture = std::make_shared<Texture>(std::move(*pixels));
    if (callback) callback(std::move(texture), url);
  }
  co_await NextFrame();
}

}  // namespace commonui
