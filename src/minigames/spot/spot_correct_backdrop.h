#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "minigames/common.h"
#include "minigames/spot/spot_correct_shadow_controller.h"

namespace minigames {

/// Draws the stage's back cloth, the Sprite beside it on its object, with the dusk of each floor not yet in play laid
/// over it in the same pass: a dusk drawn over the whole width of the cloth shades most of a screen a second time, so
/// while one stands at its full strength, or a sixtieth short of it, its band is drawn by its colours in the cloth's
/// own pixels, its stars over them and its own picture beyond the cloth's sides, and its own sprite rests. A dusk that
/// is fading in or out, or that does not span the cloth, draws itself. The cloth's Sprite only holds its picture. The
/// rows of the cloth that the floors' boards hide from side to side are left out.
class SpotCorrectBackdrop final : public Renderer {
 public:
  static void Describe(Fields<SpotCorrectBackdrop>& fields);

  /// Whether the dusk over that floor is now drawn with the cloth.
  bool IsFolded(int floorIndex) const;
  /// Whether the cloth now draws this piece that stands on it, in place of the piece's own renderer.
  bool DrawsPiece(const Renderer& piece) const;

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  /// A still dusk, as the cloth's own coordinates see it.
  struct Fold {
    const Sprite* shade;
    /// From the dusk's coordinates to the cloth's.
    Mat4 toCloth;
  };

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void LateUpdate() override;
  Sprite* ShadeOf(int floorIndex) const;
  /// Whether the dusk can be drawn with the cloth as the cloth now stands: near its full strength, upright and
  /// unturned, and over the cloth's whole width within its height.
  bool CanFold(const Sprite& shade) const;
  Mat4 ToCloth(const Sprite& shade, const Camera* camera) const;
  /// From a piece's picture, as its sprite flips it, to the cloth.
  Mat4 PieceToCloth(const Sprite& piece, const Camera* camera) const;
  /// The rows of the cloth, on the cloth, that a cover hides from side to side.
  std::vector<Rect> HiddenRows(const Camera* camera) const;
  /// Adds a picture, placed on the cloth, in rows: plain where no fold covers a row, and where one does with its
  /// colour laid over it; where two meet, the later one's colour goes to `over`, to be laid over all that stands there.
  void AddInRows(DrawList& list, const Picture& picture, const Mat4& onCloth, Color color, const Material& material,
                 const std::vector<Fold>& folds, std::vector<Vertex>& over) const;
  /// The dusk's colour this high on the cloth.
  Color ColorAt(const Fold& fold, float height) const;

  Ref<SpotCorrectShadowController> m_shadows;
  /// The parts of the dusk's picture: its band without its ends, whose rows are each of one colour, and its stars.
  Picture m_band;
  std::vector<Picture> m_stars;
  /// What stands on the cloth under the dusks, drawn after it and before them, in that order: while a dusk is folded
  /// the cloth draws them, each with the dusk's colour laid over it as over the cloth.
  std::vector<Ref<Sprite>> m_pieces;
  /// What is drawn over all of these, opaque across the whole cloth in the rows that its picture says: the cloth's rows
  /// there are left out.
  std::vector<Ref<Sprite>> m_covers;

  Ref<Sprite> m_cloth;
  Material m_under;
  std::vector<bool> m_isFolded;
};

}  // namespace minigames
