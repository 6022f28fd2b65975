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

/// Four corners round an upright rectangle, bottom left first, coloured from its bottom to its top, and textured from
/// the picture where one is given.
void AddQuad(std::vector<Vertex>& quads, const Rect& area, Color bottom, Color top, const Picture* picture) {
  for (const auto& [corner, color] : {std::pair(area.min, bottom),
                                      {Vec2(area.min.x, area.max.y), top},
                                      {area.max, top},
                                      {Vec2(area.max.x, area.min.y), bottom}}) {
    quads.push_back({Vec3(corner, 0), picture ? picture->UvAt(corner) : Vec2(0), color});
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
  m_isFolded.clear();
}

bool SpotCorrectBackdrop::IsFolded(int floorIndex) const {
  return floorIndex >= 0 && floorIndex < std::ssize(m_isFolded) && m_isFolded[floorIndex];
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
}

Mat4 SpotCorrectBackdrop::ToCloth(const Sprite& shade, const Camera* camera) const {
  return glm::inverse(DrawMatrix(camera)) * shade.DrawMatrix(camera);
}

bool SpotCorrectBackdrop::CanFold(const Sprite& shade) const {
  if (!m_cloth || !m_cloth->picture || !IsPlain(m_cloth->material) || m_cloth->color != WHITE || m_cloth->flipX ||
      m_cloth->flipY || m_cloth->size || m_cloth->sway != 0) {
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

void SpotCorrectBackdrop::Draw(DrawList& list) const {
  if (!m_cloth || !m_cloth->picture) return;
  const Camera* camera = list.CurrentCamera();
  const Picture& picture = m_cloth->picture;
  const Rect cloth = picture.Trimmed();
  std::vector<Fold> folds;
  for (int i = 0; i < std::ssize(m_isFolded); ++i) {
    if (m_isFolded[i]) folds.push_back({ShadeOf(i), ToCloth(*ShadeOf(i), camera)});
  }
  const auto bandOf = [&](const Fold& fold) { return Placed(fold.toCloth, m_band.Trimmed()); };

  // The cloth in rows, cut wherever a band begins or ends or its colours bend, so that each row of a band changes
  // evenly from its bottom to its top as the band does.
  std::vector<float> heights{cloth.min.y, cloth.max.y};
  for (const Fold& fold : folds) {
    const Rect band = bandOf(fold);
    heights.insert(heights.end(), {band.min.y, band.max.y});
    for (const AtlasStop& stop : m_band.Gradient()) heights.push_back(Placed(fold.toCloth, stop.height));
  }
  std::ranges::sort(heights);
  heights.erase(
      std::unique(heights.begin(), heights.end(), [](float a, float b) { return std::abs(a - b) < SAME_HEIGHT; }),
      heights.end());

  std::vector<Vertex> plain, tinted, over;
  for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
    const float bottom = heights[i], top = heights[i + 1];
    if (bottom < cloth.min.y - SAME_HEIGHT || top > cloth.max.y + SAME_HEIGHT) continue;
    const Rect row{{cloth.min.x, bottom}, {cloth.max.x, top}};
    bool isTinted = false;
    for (const Fold& fold : folds) {
      const Rect band = bandOf(fold);
      if (bottom < band.min.y - SAME_HEIGHT || top > band.max.y + SAME_HEIGHT) continue;
      // Where two bands meet, the later one is laid over the first as it was drawn after it.
      if (std::exchange(isTinted, true)) {
        AddQuad(over, row, ColorAt(fold, bottom), ColorAt(fold, top), nullptr);
      } else {
        AddQuad(tinted, row, ColorAt(fold, bottom), ColorAt(fold, top), &picture);
      }
    }
    if (!isTinted) AddQuad(plain, row, m_cloth->color, m_cloth->color, &picture);
  }
  const Texture* texture = picture.GetTexture().get();
  list.AddQuads(plain, {texture, &m_cloth->material});
  // A band that is folded is never all too faint to show, which would leave its rows of the cloth out.
  list.AddQuads(tinted, {texture, &m_under});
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
