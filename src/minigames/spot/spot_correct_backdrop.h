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
/// is fading in or out, or that does not span the cloth, draws itself. The cloth's Sprite only holds its picture.
class SpotCorrectBackdrop final : public Renderer {
 public:
  static void Describe(Fields<SpotCorrectBackdrop>& fields);

  /// Whether the dusk over that floor is now drawn with the cloth.
  bool IsFolded(int floorIndex) const;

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
  /// The dusk's colour this high on the cloth.
  Color ColorAt(const Fold& fold, float height) const;

  Ref<SpotCorrectShadowController> m_shadows;
  /// The parts of the dusk's picture: its band without its ends, whose rows are each of one colour, and its stars.
  Picture m_band;
  std::vector<Picture> m_stars;

  Ref<Sprite> m_cloth;
  Material m_under;
  std::vector<bool> m_isFolded;
};

}  // namespace minigames
