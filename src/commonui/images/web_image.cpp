/*
 * Turns an address into a shown texture. Each fixed step compares the address with the last one
 * handled; when they differ, the fetch callback is asked first, and if it yields nothing a routine
 * downloads and decodes the picture and sets the texture itself. Drawing takes the base class's
 * mesh and scales it down to leave room for the margins.
 */
#include "commonui/images/web_image.h"

#include "commonui/images/picture_decoding.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "engine/render/bitmap.h"

namespace commonui {

void WebImage::Describe(Fields<WebImage>& fields) {
  fields.Base<RoundCornerRawImage>();
  fields.Optional("extend", &WebImage::m_Extend);
  fields.Optional("url", &WebImage::url);
}

void WebImage::SetExtend(Vec2 value) { m_Extend = value; }

void WebImage::SetNativeSize() {
  if (!texture) return;
  UiRect& rect = GetRect();
  rect.SetAnchor(rect.Anchors().min);
  rect.SetOwnSize(texture->Size() + m_Extend);
}

UiMesh WebImage::BuildMesh(Color tint) const {
  UiMesh mesh = RoundCornerRawImage::BuildMesh(tint);
  const Vec2 size = GetRect().Size();
  if (size.x <= 0 || size.y <= 0 || size.x < m_Extend.x || size.y < m_Extend.y) return mesh;
  // For a rect 200 wide with a margin of 20, x is scaled by 180 / 200 = 0.9 about the mesh's
  // origin.
  const Vec2 shrink = (size - m_Extend) / size;
  for (Vertex& vertex : mesh.vertices) {
    vertex.position.x *= shrink.x;
    vertex.position.y *= shrink.y;
  }
  return mesh;
}

void WebImage::FixedUpdate() {
  if (ShouldFetch()) DoFetch();
}

void WebImage::DoFetch() {
  // Noted before any result is in: otherwise the next fixed step would start a second fetch of the
  // same address while the first is still running.
  mCachUrl = url;
  if (fetchImageAction) {
    if (std::shared_ptr<Texture> fetched = fetchImageAction(url)) {
      texture = std::move(fetched);
      return;
    }
  }
  StartRoutine(DefaultFetchAction(url, FETCH_ATTEMPTS));
}

Routine WebImage::DefaultFetchAction(std::string address, int count) {
  if (!Network::IsReachable()) co_return;
  for (int attempt = 0; attempt < count && !mIsSucceed; ++attempt) {
    co_await FetchImage(address);
    co_await Seconds(RETRY_SECONDS);
  }
}

Routine WebImage::FetchImage(std::string address) {
  Log::Info("Fetching: {}", address);
  // The address comes from a server: only http and https, redirects included.
  const auto request = std::make_unique<WebRequest>(HttpRequest{.url = address});
  request->Send();
  co_await *request;
  if (request->Failed()) {
    Log::Error("failed to fetch: {}\n{}", address, request->Error());
    co_return;
  }
  PictureDecoding decoding(request->Body());
  co_await decoding;
  std::optional<Bitmap> pixels = decoding.Take();
  // Leaving here keeps the success flag unset, so a picture 63 wide uses up an attempt just as a
  // failed request does.
  if (!pixels || pixels->Width() < MIN_WIDTH) co_return;
  mIsSucceed = true;
  texture = std::make_shared<Texture>(std::move(*pixels));
  // On screen now, so the cache keeps it alive.
  if (cacheImageAction) cacheImageAction(texture, address, false);
}

}  // namespace commonui
