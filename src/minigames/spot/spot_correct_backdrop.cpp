#include "minigames/spot/spot_correct_backdrop.h"

#include <algorithm>
#include <span>

#include "engine/assets/atlas.h"
#include "engine/render/camera.h"

namespace minigames {
namespace {

/// Within this much of a unit two heights are one.
constexpr float SAME_HEIGHT = 1e-4f;
/// A dusk is drawn with the cloth from this strength up: at full strength, or a sixtieth short of it, where a fade
/// that darkens a floor again stops. Its stars then lie over the band over the cloth, where they were drawn over the
/// cloth with the band; at a strength s the two differ by s (1 - s) of the star's share of the band's colour, under
/// two steps of 255 from here up.
constexpr float FOLDED = 0.98f;

/// Four corners round an upright rectangle, bottom left first, coloured from its bottom to its top.
void AddQuad(std::vector<Vertex>& quads, const Rect& area, Color bottom, Color top) {
  for (const auto& [corner, color] : {std::pair(area.min, bottom),
                                      {Vec2(area.min.x, area.max.y), top},
                                      {area.max, top},
                                      {Vec2(area.max.x, area.min.y), bottom}}) {
    quads.push_back({Vec3(corner, 0), Vec2(0), color});
  }
}

bool IsPlain(const Material& material) {
  static const Shader* const DEFAULT = Material::WithShader()->shader;
  return !material || ((!material->shader || material->shader == DEFAULT) && material->blend == Blend::Alpha &&
                       material->offset == Vec2(0));
}

/// An upright rectangle, or a height, moved by a placement that neither turns nor mirrors.
Rect Placed(const Mat4& placement, const Rect& area) {
  return {Vec2(placement * Vec4(area.min, 0, 1)), Vec2(placement * Vec4(area.max, 0, 1))};
}
float Placed(const Mat4& placement, float height) { return (placement * Vec4(0, height, 0, 1)).y; }

Color StrengthOf(const Sprite& sprite) {
  return sprite.material ? sprite.color * sprite.material->color : sprite.color;
}

}  // namespace

void SpotCorrectBackdrop::Describe(Fields<SpotCorrectBackdrop>& fields) {
  fields.Base<Renderer>();
  fields.Required("shadows", &SpotCorrectBackdrop::m_shadows);
  fields.Required("band", &SpotCorrectBackdrop::m_band);
  fields.Optional("stars", &SpotCorrectBackdrop::m_stars);
  fields.Optional("pieces", &SpotCorrectBackdrop::m_pieces);
  fields.Optional("covers", &SpotCorrectBackdrop::m_covers);
}

void SpotCorrectBackdrop::Created() {
  m_cloth = GetComponent<Sprite>();
  // Its own shader lays the dusk's colour over the cloth's pixels.
  m_under = Material::WithShader("Sprites/Under");
}

void SpotCorrectBackdrop::Enabled() {
  if (m_cloth) m_cloth->SetEnabled(false);
}

void SpotCorrectBackdrop::Disabled() {
  if (m_cloth) m_cloth->SetEnabled(true);
  for (int i = 0; i < std::ssize(m_isFolded); ++i) {
    if (Sprite* shade = ShadeOf(i)) shade->SetEnabled(true);
  }
  for (const Ref<Sprite>& piece : m_pieces) {
    if (piece) piece->SetEnabled(true);
  }
  m_isFolded.clear();
}

bool SpotCorrectBackdrop::IsFolded(int floorIndex) const {
  return floorIndex >= 0 && floorIndex < std::ssize(m_isFolded) && m_isFolded[floorIndex];
}

bool SpotCorrectBackdrop::DrawsPiece(const Renderer& piece) const {
  return std::ranges::find(m_isFolded, true) != m_isFolded.end() &&
         std::ranges::any_of(m_pieces, [&](const Ref<Sprite>& own) { return own.Get() == &piece; });
}

Sprite* SpotCorrectBackdrop::ShadeOf(int floorIndex) const {
  const auto& floors = m_shadows->Floors();
  if (floorIndex < 0 || floorIndex >= std::ssize(floors) || !floors[floorIndex].overlayShadow) return nullptr;
  return dynamic_cast<Sprite*>(floors[floorIndex].overlayShadow.Get());
}

void SpotCorrectBackdrop::LateUpdate() {
  // After the routines that fade the dusks, so that what is drawn is this frame's strength.
  if (!m_shadows) return;
  m_isFolded.assign(m_shadows->Floors().size(), false);
  for (int i = 0; i < std::ssize(m_isFolded); ++i) {
    Sprite* shade = ShadeOf(i);
    if (!shade) continue;
    m_isFolded[i] = CanFold(*shade);
    shade->SetEnabled(!m_isFolded[i]);
  }
  // Under a folded dusk the cloth draws what stands on it, since the dusk is drawn with the cloth.
  const bool isAnyFolded = std::ranges::find(m_isFolded, true) != m_isFolded.end();
  for (const Ref<Sprite>& piece : m_pieces) {
    if (piece) piece->SetEnabled(!isAnyFolded);
  }
}

Mat4 SpotCorrectBackdrop::ToCloth(const Sprite& shade, const Camera* camera) const {
  return glm::inverse(DrawMatrix(camera)) * shade.DrawMatrix(camera);
}

bool SpotCorrectBackdrop::CanFold(const Sprite& shade) const {
  const auto isPlainSprite = [](const Sprite& sprite) {
    return IsPlain(sprite.material) && StrengthOf(sprite).a >= 1 && !sprite.size && sprite.sway == 0;
  };
  if (!m_cloth || !m_cloth->picture || !isPlainSprite(*m_cloth) || m_cloth->flipX || m_cloth->flipY ||
      std::ranges::any_of(m_pieces, [&](const Ref<Sprite>& piece) { return piece && !isPlainSprite(*piece); })) {
    return false;
  }
  if (!shade.Owner().IsActive() || !shade.picture || !IsPlain(shade.material) || StrengthOf(shade).a < FOLDED ||
      shade.flipX || shade.flipY || shade.size || shade.sway != 0 || m_band.Gradient().empty()) {
    return false;
  }
  const Mat4 toCloth = ToCloth(shade, Camera::Main().Get());
  if (std::abs(toCloth[0][1]) > SAME_HEIGHT || std::abs(toCloth[1][0]) > SAME_HEIGHT || toCloth[0][0] <= 0 ||
      toCloth[1][1] <= 0) {
    return false;
  }
  const Rect cloth = m_cloth->picture.Trimmed();
  const Rect band = Placed(toCloth, m_band.Trimmed()), whole = Placed(toCloth, shade.picture.Trimmed());
  if (band.min.x > cloth.min.x || band.max.x < cloth.max.x || whole.min.y < cloth.min.y || whole.max.y > cloth.max.y ||
      band.min.y > whole.min.y || band.max.y < whole.max.y) {
    return false;
  }
  // Beyond the cloth's sides the whole picture is drawn, stars and all; a star across a side would be drawn twice.
  return std::ranges::none_of(m_stars, [&](const Picture& star) {
    const Rect at = Placed(toCloth, star.Trimmed());
    return at.min.x < cloth.min.x ? at.max.x > cloth.min.x : at.min.x < cloth.max.x && at.max.x > cloth.max.x;
  });
}

Color SpotCorrectBackdrop::ColorAt(const Fold& fold, float height) const {
  const std::span<const AtlasStop> stops = m_band.Gradient();
  const auto heightOf = [&](const AtlasStop& stop) { return Placed(fold.toCloth, stop.height); };
  // Below the lowest row and above the highest, its colour holds, as sampling holds a picture's edge.
  std::size_t above = 0;
  while (above < stops.size() && heightOf(stops[above]) < height) ++above;
  Vec4 color = stops[std::min(above, stops.size() - 1)].color;
  if (above > 0 && above < stops.size()) {
    const float from = heightOf(stops[above - 1]), to = heightOf(stops[above]);
    color = glm::mix(stops[above - 1].color, stops[above].color, InverseLerp(from, to, height));
  }
  return StrengthOf(*fold.shade) * Color{color.r, color.g, color.b, color.a};
}

Bounds SpotCorrectBackdrop::LocalBounds() const {
  Bounds bounds = m_cloth ? m_cloth->LocalBounds() : Bounds{};
  for (int i = 0; i < std::ssize(m_isFolded); ++i) {
    if (!m_isFolded[i]) continue;
    const Rect whole = Placed(ToCloth(*ShadeOf(i), Camera::Main().Get()), ShadeOf(i)->picture.Trimmed());
    bounds.min = glm::min(bounds.min, Vec3(whole.min, 0));
    bounds.max = glm::max(bounds.max, Vec3(whole.max, 0));
  }
  return bounds;
}

Mat4 SpotCorrectBackdrop::PieceToCloth(const Sprite& piece, const Camera* camera) const {
  return ToCloth(piece, camera) * glm::scale(Mat4(1), Vec3(piece.flipX ? -1 : 1, piece.flipY ? -1 : 1, 1));
}

void SpotCorrectBackdrop::AddInRows(DrawList& list, const Picture& picture, const Mat4& onCloth, Color color,
                                    const Material& material, const std::vector<Fold>& folds,
                                    std::vector<Vertex>& over) const {
  const Rect placed = Placed(onCloth, picture.Trimmed());
  const Rect area{glm::min(placed.min, placed.max), glm::max(placed.min, placed.max)};
  const Mat4 fromCloth = glm::inverse(onCloth);
  const auto addQuad = [&](std::vector<Vertex>& quads, const Rect& row, Color bottom, Color top) {
    const std::size_t first = quads.size();
    AddQuad(quads, row, bottom, top);
    for (std::size_t i = first; i < quads.size(); ++i) {
      quads[i].uv = picture.UvAt(Vec2(fromCloth * Vec4(quads[i].position, 1)));
    }
  };
  // In rows, cut wherever a band begins or ends or its colours bend, so that each row of a band changes evenly from
  // its bottom to its top as the band does.
  std::vector<float> heights{area.min.y, area.max.y};
  for (const Fold& fold : folds) {
    const Rect band = Placed(fold.toCloth, m_band.Trimmed());
    heights.insert(heights.end(), {band.min.y, band.max.y});
    for (const AtlasStop& stop : m_band.Gradient()) heights.push_back(Placed(fold.toCloth, stop.height));
  }
  const bool isCloth = &picture == &m_cloth->picture;
  const std::vector<Rect> hidden = isCloth ? HiddenRows(list.CurrentCamera()) : std::vector<Rect>{};
  for (const Rect& under : hidden) heights.insert(heights.end(), {under.min.y, under.max.y});
  std::erase_if(heights, [&](float height) { return height < area.min.y || height > area.max.y; });
  std::ranges::sort(heights);
  heights.erase(
      std::unique(heights.begin(), heights.end(), [](float a, float b) { return std::abs(a - b) < SAME_HEIGHT; }),
      heights.end());

  std::vector<Vertex> plain, tinted;
  for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
    const float bottom = heights[i], top = heights[i + 1];
    const Rect row{{area.min.x, bottom}, {area.max.x, top}};
    if (std::ranges::any_of(hidden, [&](const Rect& under) {
          return under.min.y <= bottom + SAME_HEIGHT && top <= under.max.y + SAME_HEIGHT;
        })) {
      continue;
    }
    bool isTinted = false;
    for (const Fold& fold : folds) {
      const Rect band = Placed(fold.toCloth, m_band.Trimmed());
      if (bottom < band.min.y - SAME_HEIGHT || top > band.max.y + SAME_HEIGHT) continue;
      if (!std::exchange(isTinted, true)) {
        addQuad(tinted, row, ColorAt(fold, bottom), ColorAt(fold, top));
      } else if (isCloth) {
        // Where two bands meet, the later one is laid over the first, across the cloth and all that stands on it.
        AddQuad(over, row, ColorAt(fold, bottom), ColorAt(fold, top));
      }
    }
    if (!isTinted) addQuad(plain, row, color, color);
  }
  const Texture* texture = picture.GetTexture().get();
  list.AddQuads(plain, {texture, &material});
  // A band that is folded is never all too faint to show, which would leave its rows out.
  list.AddQuads(tinted, {texture, &m_under});
}

std::vector<Rect> SpotCorrectBackdrop::HiddenRows(const Camera* camera) const {
  // Sampling blends a picture's rows with their neighbours, and at a smaller level with the neighbours' neighbours.
  constexpr float BLENDED_ROWS = 4;
  std::vector<Rect> hidden;
  const Rect cloth = m_cloth->picture.Trimmed();
  for (const Ref<Sprite>& cover : m_covers) {
    if (!cover || !cover->IsActiveAndEnabled() || !cover->picture || !IsPlain(cover->material) ||
        StrengthOf(*cover).a < 1 || cover->size || cover->sway != 0) {
      continue;
    }
    const Vec2 rows = cover->picture.OpaqueRows();
    const float blended = BLENDED_ROWS / cover->picture.PixelsPerUnit();
    if (rows.y - rows.x <= 2 * blended) continue;
    const Rect trimmed = cover->picture.Trimmed();
    const Mat4 onCloth = PieceToCloth(*cover, camera);
    if (std::abs(onCloth[0][1]) > SAME_HEIGHT || std::abs(onCloth[1][0]) > SAME_HEIGHT || onCloth[1][1] <= 0) continue;
    const Rect placed = Placed(onCloth, {{trimmed.min.x, rows.x + blended}, {trimmed.max.x, rows.y - blended}});
    if (std::min(placed.min.x, placed.max.x) <= cloth.min.x && std::max(placed.min.x, placed.max.x) >= cloth.max.x) {
      hidden.push_back(placed);
    }
  }
  return hidden;
}

void SpotCorrectBackdrop::Draw(DrawList& list) const {
  if (!m_cloth || !m_cloth->picture) return;
  const Camera* camera = list.CurrentCamera();
  const Rect cloth = m_cloth->picture.Trimmed();
  std::vector<Fold> folds;
  for (int i = 0; i < std::ssize(m_isFolded); ++i) {
    if (m_isFolded[i]) folds.push_back({ShadeOf(i), ToCloth(*ShadeOf(i), camera)});
  }
  std::vector<Vertex> over;
  AddInRows(list, m_cloth->picture, Mat4(1), m_cloth->color, m_cloth->material, folds, over);
  // What stands on the cloth under the dusks, each in the order in which it was drawn over the cloth.
  if (!folds.empty()) {
    for (const Ref<Sprite>& piece : m_pieces) {
      if (piece && piece->picture && piece->Owner().IsActive()) {
        AddInRows(list, piece->picture, PieceToCloth(*piece, camera), piece->color, piece->material, folds, over);
      }
    }
  }
  list.AddQuads(over);

  for (const Fold& fold : folds) {
    const Sprite& shade = *fold.shade;
    list.SetTransform(shade.DrawMatrix(camera));
    // Beyond the cloth's sides, over what lies there, the dusk's own picture, and on the cloth its stars.
    const Rect beneath = Placed(glm::inverse(fold.toCloth), cloth);
    const float left = beneath.min.x, right = beneath.max.x;
    const Rect frame = shade.picture.Frame(), whole = shade.picture.Trimmed();
    const auto addSide = [&](float from, float to) {
      if (to <= from) return;
      const Rect target{{from, whole.min.y}, {to, whole.max.y}};
      list.AddPicture(shade.picture, target,
                      {(target.min - frame.min) / frame.Size(), (target.max - frame.min) / frame.Size()}, shade.color,
                      &shade.material);
    };
    addSide(whole.min.x, left);
    addSide(right, whole.max.x);
    for (const Picture& star : m_stars) {
      const Rect at = star.Trimmed();
      if (at.min.x >= left && at.max.x <= right) list.AddPicture(star, Mat4(1), shade.color, &shade.material);
    }
  }
}

}  // namespace minigames
