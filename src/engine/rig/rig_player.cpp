/*
 * Builds a skeleton, its tracks and its pictures on first use and keeps them together in one
 * Figure. Step advances the tracks and then poses the skeleton from them; Extent and DrawFigure
 * read that pose. Both call Dress first, which renews the pictures only after a change of skin.
 * Access goes through GetFigure, so callers need no set-up call.
 */
#include "engine/rig/rig_player.h"

#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"

namespace engine {

struct RigPlayer::Figure {
  explicit Figure(const Rig& rig) : skeleton(rig), tracks(rig) {}

  /// Finds the pictures again if the skin has changed.
  void Dress();

  Skeleton skeleton;
  RigTracks tracks;
  /// By attachment.
  std::vector<Picture> pictures;
  // Starts at NO_INDEX so that the first Dress does not take the pictures for current.
  int skinRevision = NO_INDEX;
  Rect restExtent;
  std::vector<Skeleton::Piece> pieces;
};

void RigPlayer::Figure::Dress() {
  if (skinRevision == skeleton.SkinRevision()) return;
  skinRevision = skeleton.SkinRevision();
  // The old pictures are held until the new ones are, so that an atlas that they share is not freed in between.
  std::vector<Picture> found;
  restExtent = {};
  for (int attachment = 0; attachment < std::ssize(skeleton.Data().attachments); ++attachment) {
    const std::string_view name = skeleton.PictureOf(attachment);
    // An attachment without a picture still gets an empty entry, because DrawFigure indexes this
    // list by attachment.
    const Picture& picture = found.emplace_back(name.empty() ? Picture() : Picture::Find(name));
    if (!picture) continue;
    restExtent = {glm::min(restExtent.min, picture.Trimmed().min), glm::max(restExtent.max, picture.Trimmed().max)};
  }
  pictures = std::move(found);
}

void RigPlayer::Describe(Fields<RigPlayer>& fields) {
  fields.Required("rig", &RigPlayer::m_rig);
  fields.Optional("skin", &RigPlayer::initialSkinName);
  fields.Optional("animation", &RigPlayer::m_animation);
  fields.Optional("loop", &RigPlayer::m_loop);
  fields.Optional("startsAtRandom", &RigPlayer::m_startsAtRandom);
  fields.Optional("timeScale", &RigPlayer::timeScale);
  fields.Optional("stepsItself", &RigPlayer::stepsItself);
}

RigPlayer::RigPlayer() = default;

RigPlayer::~RigPlayer() = default;

void RigPlayer::SetRig(const Rig& rig, std::string_view skin) {
  initialSkinName = std::string(skin);
  // A Step under way may still hold the old figure, so its tracks are emptied before it is let go.
  if (m_figure) m_figure->tracks.ClearAll();
  m_figure.reset();
  m_rig = rig;
  // The starting animation belonged to the old rig; the new figure begins with nothing playing.
  m_animation.clear();
  GetFigure();
}

Skeleton& RigPlayer::GetSkeleton() const { return GetFigure().skeleton; }

RigTracks& RigPlayer::Tracks() const { return GetFigure().tracks; }

void RigPlayer::Step(float seconds) {
  GetFigure();
  // A handler called by Advance may call SetRig and replace m_figure. This copy keeps the old
  // figure alive until Step returns.
  const std::shared_ptr<Figure> figure = m_figure;
  figure->tracks.Advance(seconds * timeScale);
  figure->skeleton.Animate(figure->tracks, seconds);
}

// With zero seconds the tracks are not advanced; their present state is only applied to the
// skeleton.
void RigPlayer::Refresh() { GetSkeleton().Animate(Tracks(), 0); }

void RigPlayer::CheckNames() const {
  // The results are dropped: the lookups are made for the exception that an unknown name raises.
  if (!initialSkinName.empty()) Data().SkinNamed(initialSkinName);
  if (!m_animation.empty()) Data().Animation(m_animation);
}

Rect RigPlayer::Extent() const {
  // Room for limbs that swing out and for stretching, as a share of the size at rest.
  constexpr float MARGIN = 0.2f;
  Figure& figure = GetFigure();
  figure.Dress();
  // Starting from zero, the strays can only widen the box. A figure resting from x 0 to 10 with
  // one bone strayed 3 to the left has a margin of 2 and reaches from -5 to 12.
  Vec2 least{0};
  Vec2 most{0};
  for (int bone = 0; bone < std::ssize(Data().bones); ++bone) {
    const Vec2 strayed = figure.skeleton.BonePosition(bone) - figure.skeleton.RestPosition(bone);
    least = glm::min(least, strayed);
    most = glm::max(most, strayed);
  }
  const Vec2 margin = figure.restExtent.Size() * MARGIN;
  return {figure.restExtent.min + least - margin, figure.restExtent.max + most + margin};
}

void RigPlayer::DrawFigure(DrawList& list, Color tint, const Material* material,
                           const std::function<bool(int)>& isWanted) const {
  Figure& figure = GetFigure();
  figure.Dress();
  figure.skeleton.CollectPieces(figure.pieces);
  const Affine magnified{{Magnification(), 0}, {0, Magnification()}};
  for (const Skeleton::Piece& piece : figure.pieces) {
    const Picture& picture = figure.pictures[piece.attachment];
    // An empty test lets every place through.
    if (!picture || (isWanted && !isWanted(piece.place))) continue;
    list.AddPicture(picture, (magnified * piece.transform).ToMatrix(), piece.tint * tint, material);
  }
}

RigPlayer::Figure& RigPlayer::GetFigure() const {
  if (m_figure) return *m_figure;
  m_figure = std::make_shared<Figure>(Data());
  if (!initialSkinName.empty()) m_figure->skeleton.SetSkin(initialSkinName);
  if (!m_animation.empty()) {
    // One generator serves all rigs, so each takes the next number of a common sequence.
    static Random random = Random::ForRun("rigs");
    const auto entry = m_figure->tracks.Play(0, m_animation, m_loop);
    if (m_startsAtRandom) entry->time = random.Range(0.0f, entry->Duration());
    // Poses the skeleton from the tracks at once, so that it is right even before the first Step.
    m_figure->skeleton.Animate(m_figure->tracks, 0);
  }
  return *m_figure;
}

}  // namespace engine
