#include "engine/render/rendering.h"

#include <tuple>

#include <GLES3/gl3.h>

#include "engine/base/memory.h"
#include "engine/render/camera.h"
#include "engine/render/gl/garbage.h"
#include "engine/render/gl/shared_sheet.h"
#include "engine/render/picture.h"
#include "engine/render/render_group.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr int WHOLE = -1;

/// A place in the order of drawing; the lesser is drawn first.
struct Rank {
  int layer = 0;
  int order = 0;
  float nearness = 0;
  std::uint32_t serial = 0;

  auto operator<=>(const Rank&) const = default;
};

/// A renderer in view, or one piece of it.
struct Entry {
  Rank rank;
  Rank rankInGroup;
  int piece;
  const Renderer* renderer;
  /// Into the list of draw matrices, which keeps entries small to sort.
  std::size_t matrix;
};

int s_drawCalls = 0;
double s_screensDrawn = 0;

/// Depth is measured along the ground, so that height does not count, unless the camera looks straight down.
Vec3 DepthAxis(const Camera& camera) {
  const Vec3 sight = camera.Owner().Forward();
  const Vec3 level = Normalized(Vec3(sight.x, 0, sight.z));
  return level == Vec3(0) ? sight : level;
}

template <class Sorted>
Rank RankOf(const Sorted& sorted, const Renderer::Piece& piece, Vec3 depthAxis) {
  return {sorted.sortingLayer.index, sorted.sortingOrder + piece.order,
          -(glm::dot(piece.position, depthAxis) + sorted.depthBias), sorted.Id().serial};
}

std::vector<Entry> SortedEntries(const Camera& camera, const Frustum& view, std::vector<Mat4>& matrices) {
  const Vec3 depthAxis = DepthAxis(camera);
  std::vector<Entry> entries;
  std::vector<Renderer::Piece> pieces;
  for (const Renderer* renderer : Renderer::All()) {
    if (!renderer->IsActiveAndEnabled() || !camera.cullingMask.Contains(renderer->Owner().GetLayer())) continue;
    if (renderer->IsPlainlyOutside(view)) continue;
    const Mat4 matrix = renderer->DrawMatrix(&camera);
    if (!view.Touches(renderer->LocalBounds().Transformed(matrix))) continue;

    pieces.clear();
    if (!renderer->ListPieces(view, pieces)) pieces.push_back({WHOLE, renderer->Owner().Position()});
    const RenderGroup* group = RenderGroup::Of(renderer->Owner());
    for (const Renderer::Piece& piece : pieces) {
      const Rank own = RankOf(*renderer, piece, depthAxis);
      const Rank outer = group ? RankOf(*group, {WHOLE, group->Owner().Position()}, depthAxis) : own;
      entries.push_back({outer, own, piece.index, renderer, matrices.size()});
    }
    matrices.push_back(matrix);
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.rank, a.rankInGroup, a.piece) < std::tie(b.rank, b.rankInGroup, b.piece);
  });
  return entries;
}

void DrawEntry(const Entry& entry, const Mat4& matrix, DrawList& list) {
  const Renderer* mask = entry.renderer->mask.Get();
  if (mask) {
    list.SetTransform(mask->DrawMatrix(list.CurrentCamera()));
    list.PushMask([&] { mask->Draw(list); });
  }
  list.SetTransform(matrix);
  if (entry.piece == WHOLE) {
    entry.renderer->Draw(list);
  } else {
    entry.renderer->DrawPiece(list, entry.piece);
  }
  if (mask) list.PopMask();
}

bool s_isSceneNew = false;
/// The run's first scene replaced none, and nothing on the screen hid its load: its first frame is shown at once, and
/// the pages that it holds go up before the next is drawn, behind that first picture, the start's own loading screen.
bool s_isFirstScene = false;
bool s_hasHeldPagesToUpload = false;

void DrawScreen() {
  Window::PrepareToDraw();
  const bool isSceneNew = std::exchange(s_isSceneNew, false);
  if (std::exchange(s_hasHeldPagesToUpload, false) && !isSceneNew) Picture::UploadHeldPages();
  if (isSceneNew) {
    // What the old scene alone drew leaves the card first, so that the two scenes' pictures are not held together.
    // The driver frees it only at the next draw call, which is why the pages out of view go up after the drawing.
    RunDeletions();
    SharedSheet::Instance().Empty();
  } else {
    SharedSheet::Instance().Tidy();
  }
  // Kept from frame to frame for the sake of its memory.
  static std::optional<DrawList> list;
  if (!list || list->TargetSize() != Screen::Size()) list.emplace(Screen::Size());

  list->Fill(BLACK);
  for (const Ref<Camera>& camera : Camera::InUse()) Rendering::AddView(*camera, *list);
  list->SetCamera(nullptr);
  Rendering::OnOverlay.Raise(*list);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Texture::SetDrawingScreen(true);
  s_screensDrawn = list->PixelsDrawn() / (list->TargetSize().x * list->TargetSize().y);
  s_drawCalls = list->Submit();
  Texture::SetDrawingScreen(false);
  // Once the list has asked for the levels that it draws at; for the first scene, once this frame is on the screen.
  s_hasHeldPagesToUpload = isSceneNew && s_isFirstScene;
  if (isSceneNew && !s_isFirstScene) Picture::UploadHeldPages();
  Texture::KeepLevelsInUse();
}

}  // namespace

void Rendering::DrawFrame() {
  DrawScreen();
  Window::Present();
  Memory::ReturnAskedForFreePages();
}

Bitmap Rendering::Screenshot() {
  DrawScreen();
  Bitmap pixels(Screen::Width(), Screen::Height());
  glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
  pixels.MakeOpaque();
  return pixels;
}

int Rendering::DrawCalls() { return s_drawCalls; }

double Rendering::ScreensDrawn() { return s_screensDrawn; }

void Rendering::PrepareNextFrame() {
  static bool hasPrepared = false;
  s_isSceneNew = true;
  s_isFirstScene = !std::exchange(hasPrepared, true);
}

void Rendering::AddView(const Camera& camera, DrawList& list) {
  if (camera.clear == ClearMode::Color) list.Fill(camera.background);
  list.SetCamera(&camera);
  std::vector<Mat4> matrices;
  for (const Entry& entry : SortedEntries(camera, list.LocalView(), matrices)) {
    RunGuarded("Renderer::Draw", [&] { DrawEntry(entry, matrices[entry.matrix], list); });
    if (list.CurrentCamera() != &camera) list.SetCamera(&camera);
  }
}

}  // namespace engine
