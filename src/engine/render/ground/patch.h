#pragma once

#include <optional>

#include "engine/render/ground/coast.h"
#include "engine/render/ground/ground_art.h"
#include "engine/render/ground/marks.h"

namespace engine {

/// Fills its object's Outline with ground of one colour, softly blotched and tufted: a meadow, a square, a snowfield.
class Patch : public GroundArt {
 public:
  static void Describe(Fields<Patch>& fields);

  Patch() : Patch(Stage::Patch, Stage::Patch, 0) {}

  Bounds LocalBounds() const override;
  /// Made when first drawn.
  const Coast& GetCoast() const;
  /// The colour of its top where that is one plain opaque colour, which a fill of the whole view can lay.
  std::optional<Color> PlainColor() const;
  Polygon OpaqueTop() const override;

 protected:
  Patch(Stage first, Stage last, float lip) : GroundArt(first, last), m_lip(lip) {}

  void DrawStage(DrawList& list, Stage stage) const override;
  void DrawLip(DrawList& list) const;
  /// Leaves out the fill where it has been laid beneath already (DrawList::MarkLaid).
  void DrawTop(DrawList& list) const;
  float Lip() const { return m_lip; }

 private:
  void Loaded() override { OutlinePoints(); }
  Marks StrewMarks() const;
  std::optional<HoledPolygon> CutFill() const;

  Color m_color = Color::FromHex(0x88d961);
  /// The height of the bank on which it stands.
  float m_lip;
  std::optional<Color> m_edgeColor;
  float m_blotches = 1;
  Tufts m_tufts = Tufts::Grass;
  float m_tuftDensity = 1;
  std::optional<Color> m_tuftColor;
  int m_seed = 1;

  mutable std::optional<Coast> m_coast;
  mutable std::optional<Marks> m_marks;
  /// Drawn over the marks and the fill, and hiding some of them, made with them.
  mutable std::vector<Cover> m_covers;
  /// The fill less what the covers hide of it, for when all of them are shown; none where nothing is left out. Made
  /// when the fill is first drawn.
  mutable std::optional<HoledPolygon> m_cutFill;
  mutable bool m_isFillCut = false;
};

}  // namespace engine
