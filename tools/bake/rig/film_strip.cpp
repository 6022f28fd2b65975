/*
 * Films a rig into frames, then lays the frames out on one sheet. Filming only records which
 * pictures show and where; the pictures are painted afterwards, each drawing once for all frames.
 * Painting happens twice, as the right resolution depends on the scale, the scale on the extent of
 * all frames, and the extent on the outlines that a painting gives. All frames share that one
 * extent and scale, so a figure keeps its size and ground line from cell to cell.
 */
#include "bake/rig/film_strip.h"

#include <future>

#include <fmt/format.h>

#include "bake/rig/rig_library.h"
#include "engine/base/time.h"
#include "engine/skeleton/rig_tracks.h"
#include "engine/skeleton/skeleton.h"

namespace bake {
namespace {

using engine::Affine;
using engine::Rect;
using engine::Vec2;

constexpr int LABEL_HEIGHT = 20;
constexpr int GAP = 3;
/// Pictures are painted a little finer than they are drawn, to stay sharp when turned.
constexpr float OVERSAMPLING = 1.4f;
/// The resolution of the first painting, which only finds how large things are.
constexpr float MEASURING_PIXELS_PER_DRAWING_UNIT = 0.08f;

/// One moment of one skeleton.
struct Frame {
  std::string label;
  std::vector<engine::Skeleton::Piece> pieces;
  /// By piece.
  std::vector<std::string> pictures;
  std::vector<Vec2> joints;
};

using Paintings = std::map<std::string, PaintedPicture>;

// The names of the pictures are copied out by index of piece, because the skeleton is gone by the
// time the frames are painted and drawn.
Frame Capture(const engine::Skeleton& skeleton, std::string label) {
  Frame frame{std::move(label)};
  skeleton.CollectPieces(frame.pieces);
  for (const auto& piece : frame.pieces) frame.pictures.emplace_back(skeleton.PictureOf(piece.attachment));
  for (int bone = 0; bone < std::ssize(skeleton.Data().bones); ++bone)
    frame.joints.push_back(skeleton.BonePosition(bone));
  return frame;
}

/// Plays the animation in the game's own steps, so that floppy bones swing as they will, and stops at each time.
void Film(const engine::Rig& rig, const std::shared_ptr<engine::Skin>& skin, const std::string& animation,
          const StripOptions& options, const std::vector<std::pair<float, std::string>>& shots,
          std::vector<Frame>& frames) {
  engine::Skeleton skeleton(rig);
  engine::RigTracks tracks(rig);
  skeleton.SetSkin(skin);
  // Each lower animation loops on a track of its own, counted from 0, and the filmed one plays
  // once on the track above them: with two in `over` they take 0 and 1, and it takes 2.
  int track = 0;
  for (const std::string& lower : options.over) tracks.Play(track++, lower, true);
  if (!animation.empty()) tracks.Play(track, animation, false);
  // Poses the skeleton before any time has passed; a shot at time 0 skips the stepping below and
  // would otherwise catch it unposed.
  skeleton.Animate(tracks, engine::Time::STEP);

  float now = 0;
  for (const auto& [time, label] : shots) {
    // Time only runs forward, so the shots must come in rising order. The last step is cut short
    // to land on the shot: with a STEP of 0.02, a gap of 0.05 takes 0.02, 0.02 and 0.01. The
    // tolerance keeps a rounding remainder from adding one more tiny step.
    while (time - now > engine::Time::TOLERANCE) {
      const float step = std::min(time - now, engine::Time::STEP);
      tracks.Advance(step);
      skeleton.Animate(tracks, step);
      now += step;
    }
    frames.push_back(Capture(skeleton, label));
  }
}

std::shared_ptr<engine::Skin> ChosenSkin(RigLibrary& library, const engine::Rig& rig, const StripOptions& options) {
  // An empty first skin followed by others holds no art of its own, so the second is taken in its
  // place. The rig must have at least one skin.
  const bool hasOwnArt = !rig.skins.front()->Entries().empty() || rig.skins.size() == 1;
  const auto base = options.skin.empty() ? rig.skins[hasOwnArt ? 0 : 1] : rig.SkinNamed(options.skin);
  // A copy, so that trying parts on leaves the rig's own skin as it was.
  auto skin = std::make_shared<engine::Skin>(*base);
  for (const std::string& drawing : options.worn) {
    const int revision = skin->Revision();
    for (const engine::Attachment& attachment : rig.attachments) {
      // Parts match by name: the drawing "hat" fills the attachment "brim" if it gives a picture
      // "hat/brim". Attachments without such a picture keep what the skin shows.
      const std::string picture = drawing + "/" + attachment.name;
      if (!library.DrawingOf(picture).empty()) skin->Set({attachment.slot, attachment.name, picture});
    }
    // An unchanged revision is taken to mean that nothing was set, as with a misspelt drawing.
    if (skin->Revision() == revision)
      throw std::runtime_error(fmt::format("'{}' has no part that a slot shows", drawing));
  }
  return skin;
}

std::vector<Frame> FilmAnimations(const engine::Rig& rig, const std::shared_ptr<engine::Skin>& skin,
                                  const StripOptions& options) {
  std::vector<std::string> names = options.animations;
  if (names.empty()) {
    for (const engine::RigAnimation& animation : rig.animations) names.push_back(animation.name);
  }
  // A rig without animations still gets one row: the empty name has a duration of 0, and Film then
  // plays nothing for it.
  if (names.empty()) names.emplace_back();

  std::vector<Frame> frames;
  for (const std::string& name : names) {
    const float duration = name.empty() ? 0 : rig.Animation(name).duration;
    std::vector<std::pair<float, std::string>> shots;
    for (int i = 0; i < options.frames; ++i) {
      // The shots include both ends of the animation: 10 frames of 1.8 s fall at 0, 0.2, 0.4 and
      // so on to 1.8. The first is labelled with the animation's name, the next "0.20".
      const float time =
          duration * engine::InverseLerp(0, static_cast<float>(options.frames - 1), static_cast<float>(i));
      shots.emplace_back(time, i == 0 ? name : fmt::format("{:.2f}", time));
    }
    Film(rig, skin, name, options, shots, frames);
  }
  return frames;
}

// Each skin is filmed from the start by a new skeleton, so all of them reach `at` by the same
// motion. Skins with no entries are passed over, and `skin` and `worn` play no part.
std::vector<Frame> FilmSkins(const engine::Rig& rig, const StripOptions& options) {
  const std::string animation = options.animations.empty() ? "" : options.animations.front();
  std::vector<Frame> frames;
  for (const auto& skin : rig.skins) {
    if (!skin->Entries().empty()) Film(rig, skin, animation, options, {{options.at, skin->Name()}}, frames);
  }
  return frames;
}

Paintings Paint(RigLibrary& library, const std::vector<Frame>& frames, float pixelsPerUnit) {
  std::set<std::string> pictures;
  for (const Frame& frame : frames) pictures.insert(frame.pictures.begin(), frame.pictures.end());
  std::map<std::string, std::future<std::vector<PaintedPicture>>> jobs;
  for (const std::string& picture : pictures) {
    const std::string drawing = library.DrawingOf(picture);
    if (drawing.empty() || jobs.contains(drawing)) continue;
    // One thread per drawing, however many of its pictures are wanted. DrawingOf fills a cache in
    // the library, so it is called on this thread alone. If a job throws, `get` passes that on,
    // and the remaining futures wait for their threads when destroyed, so none outlives the
    // library.
    jobs[drawing] = std::async(std::launch::async, &ArtLibrary::Paint, &library.Art(), drawing, pixelsPerUnit);
  }
  Paintings paintings;
  for (auto& [drawing, job] : jobs) {
    for (PaintedPicture& painted : job.get()) {
      // Pictures left out here are not found by Measure and DrawFrame, which skip their pieces.
      if (!painted.image.pixels.empty()) paintings[painted.layout.name] = painted;
    }
  }
  return paintings;
}

/// Round everything in every frame, and the origin.
Rect Measure(const std::vector<Frame>& frames, const Paintings& paintings) {
  Rect extent;
  for (const Frame& frame : frames) {
    for (std::size_t i = 0; i < frame.pieces.size(); ++i) {
      const auto painted = paintings.find(frame.pictures[i]);
      if (painted == paintings.end()) continue;
      for (const Vec2 corner : painted->second.layout.outline) {
        const Vec2 point = frame.pieces[i].transform.Point(corner);
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
      }
    }
  }
  // Keeps the division by the extent in DrawFilmStrip away from zero.
  if (extent.Width() == 0 || extent.Height() == 0) throw std::runtime_error("the rig shows nothing");
  return extent;
}

glm::mat3 ToMatrix(const Affine& affine) { return {{affine.x, 0}, {affine.y, 0}, {affine.origin, 1}}; }

void DrawBox(Sheet& sheet, Vec2 corner, Vec2 size, glm::vec4 color) {
  Image box(static_cast<int>(size.x), static_cast<int>(size.y));
  std::ranges::fill(box.pixels, 0xffffffff);
  sheet.Draw(box, ToMatrix({.origin = corner}), color);
}

void DrawFrame(Sheet& sheet, const Frame& frame, const Paintings& paintings, const Affine& toSheet) {
  for (std::size_t i = 0; i < frame.pieces.size(); ++i) {
    const auto painted = paintings.find(frame.pictures[i]);
    if (painted == paintings.end()) continue;
    const auto& [layout, image, repeats] = painted->second;
    // The size of an image pixel in the drawing's units. Image rows run down while the drawing's y
    // runs up, hence the minus below: for a trim from (0, 0) to (100, 50) painted at 200 by 100, a
    // pixel is 0.5, the image's (0, 0) lands on (0, 50) and (0, 100) on (0, 0).
    const Vec2 pixel = (layout.trimMax - layout.trimMin) / Vec2(image.width, image.height);
    const Affine fromImage{{pixel.x, 0}, {0, -pixel.y}, {layout.trimMin.x, layout.trimMax.y}};
    const engine::Color tint = frame.pieces[i].tint;
    sheet.Draw(image, ToMatrix(toSheet * frame.pieces[i].transform * fromImage), {tint.r, tint.g, tint.b, tint.a});
  }
}

}  // namespace

Sheet DrawFilmStrip(const Sources& sources, const StripOptions& options) {
  constexpr glm::vec4 GROUND_LINE{0, 0, 0, 0.15f};
  constexpr glm::vec4 JOINT{1, 0, 0, 1};
  constexpr Vec2 JOINT_SIZE{4};

  RigLibrary library(sources);
  const engine::Rig rig = library.Read(options.rig);
  const std::vector<Frame> frames =
      options.isAcrossSkins ? FilmSkins(rig, options) : FilmAnimations(rig, ChosenSkin(library, rig, options), options);
  const Rect extent = Measure(frames, Paint(library, frames, rig.unit * MEASURING_PIXELS_PER_DRAWING_UNIT));
  const float scale = static_cast<float>(options.cell) / std::max(extent.Width(), extent.Height());
  const Paintings paintings = Paint(library, frames, scale * OVERSAMPLING);

  const int count = static_cast<int>(frames.size());
  // Each animation gives `frames` shots, so it fills exactly one row. Skins wrap instead: 25 of
  // them at 10 a row need (25 + 9) / 10 = 3 rows, and 3 of them make a sheet only 3 wide.
  const int columns = std::min(options.frames, count);
  const glm::ivec2 cell = glm::ivec2(extent.Size() * scale) + glm::ivec2(2 * GAP, 2 * GAP + LABEL_HEIGHT);
  Sheet sheet(cell.x * columns, cell.y * ((count + columns - 1) / columns), options.background);
  for (int i = 0; i < count; ++i) {
    const Vec2 corner = cell * glm::ivec2(i % columns, i / columns);
    // Puts the extent's top left corner GAP inside the cell, with y turned over. For x from -1 to
    // 1, y from 0 to 2, a scale of 90 and the first cell, the origin is (93, 183), and the point
    // (-1, 2) lands on (3, 3).
    const Affine toSheet{{scale, 0}, {0, -scale}, corner + Vec2(GAP) + Vec2(-extent.min.x, extent.max.y) * scale};
    // The line marks y = 0 of the rig, rounded to a whole row of pixels so that it stays crisp.
    DrawBox(sheet, {corner.x + GAP, std::round(toSheet.origin.y)}, {cell.x - 2 * GAP, 1}, GROUND_LINE);
    DrawFrame(sheet, frames[i], paintings, toSheet);
    if (options.showsBones) {
      for (const Vec2 joint : frames[i].joints)
        DrawBox(sheet, toSheet.Point(joint) - JOINT_SIZE / 2.0f, JOINT_SIZE, JOINT);
    }
    sheet.Label(frames[i].label, corner + Vec2(cell.x / 2, cell.y - 2 * GAP));
  }
  return sheet;
}

}  // namespace bake
