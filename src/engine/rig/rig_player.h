#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/skeleton/rig_asset.h"
#include "engine/skeleton/rig_tracks.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class DrawList;
class Material;

/// What RigRenderer and RigGraphic share: a skeleton with its tracks, made on first use, so that all of this works
/// before any hook has run and on an inactive object.
///
///     RigRenderer: {rig: baby, skin: Panda, animation: Idle, startsAtRandom: true}
///
///     figure->Tracks().Play(0, "Hop", false)->OnCompleted.Add(this, &Baby::Landed);
///     figure->Tracks().Queue(0, "Idle", true);
class RigPlayer {
 public:
  /// "rig", "skin", "animation" (played on track 0 at first), "loop" (true), "startsAtRandom", "timeScale" and
  /// "stepsItself".
  static void Describe(Fields<RigPlayer>& fields);

  virtual ~RigPlayer();

  /// The skin that it starts with; empty for the default one.
  std::string initialSkinName;
  /// The whole figure's speed. It multiplies with that of the tracks and of each entry.
  float timeScale = 1;
  /// Off for one that somebody calls Step on.
  bool stepsItself = true;

  const Rig& Data() const { return *m_rig; }
  /// Starts from scratch as another rig, in that skin: no tracks, no listeners.
  void SetRig(const Rig& rig, std::string_view skin = {});

  Skeleton& GetSkeleton() const;
  RigTracks& Tracks() const;
  float DurationOf(std::string_view animation) const { return Data().Animation(animation).duration; }

  /// Its object's units to one of the skeleton's.
  virtual float Magnification() const { return 1; }

  /// Lets that much time pass, times `timeScale`, and takes the new pose.
  void Step(float seconds);
  /// Takes the pose that the tracks give now, raising nothing.
  void Refresh();

 protected:
  RigPlayer();

  /// Throws when the skin or animation that it starts with is not the rig's.
  void CheckNames() const;
  /// Round the figure at rest and as far as its bones have strayed, whatever is shown just now.
  Rect Extent() const;
  /// Adds what is shown at the places in the drawing order that pass the test.
  void DrawFigure(DrawList& list, Color tint, const Material* material,
                  const std::function<bool(int place)>& isWanted = nullptr) const;

 private:
  struct Figure;

  Figure& GetFigure() const;

  RigAsset m_rig;
  std::string m_animation;
  bool m_loop = true;
  bool m_startsAtRandom = false;
  /// Shared with a running Step, since a handler may swap the rig.
  mutable std::shared_ptr<Figure> m_figure;
};

}  // namespace engine
