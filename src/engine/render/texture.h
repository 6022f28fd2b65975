#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

/// Pixels that can be drawn with; held by std::shared_ptr. They go to the graphics card when first drawn, so making a
/// texture never touches OpenGL.
class Texture {
 public:
  /// What lies beyond its edges. ClearBorder is Clamp for an atlas page, whose outermost pixels are transparent and
  /// never change, so that it can be drawn from a copy that lies beside others.
  enum class Wrap { Clamp, Repeat, ClearBorder };

  /// The full size and two halvings: as many as an atlas's padding allows.
  static constexpr int MIP_LEVELS = 3;

  /// Keeps the pixels, so that they can be read again.
  explicit Texture(Bitmap pixels, Wrap wrap = Wrap::Clamp);
  /// Asks for the pixels, with premultiplied alpha, whenever they are needed, and keeps no copy of them.
  Texture(int width, int height, std::function<Bitmap()> loadPremultiplied, Wrap wrap = Wrap::Clamp);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  /// For its users to tell it by; may be empty.
  std::string name;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Vec2 Size() const { return Vec2(m_width, m_height); }
  bool Repeats() const { return m_wrap == Wrap::Repeat; }
  bool HasClearBorder() const { return m_wrap == Wrap::ClearBorder; }
  /// No other texture of this run has the same.
  int Serial() const { return m_serial; }

  virtual Bitmap ReadPixels() const;
  Bitmap PremultipliedPixels() const;
  /// Replaces the pixels; the size may change.
  void SetPixels(Bitmap pixels);

  /// Only the mip levels that have been asked for go to the graphics card: art that is baked large for close-ups takes
  /// a sixteenth of its memory until the camera closes in. Pixels that are loaded when needed start to be made ready
  /// for the card on a worker thread as soon as a level is asked for that the card does not hold.
  void NeedLevel(int level) const;
  /// The level that OpenGL knows as the texture's first, once it is bound.
  int FirstLevel() const { return m_firstLevel; }

  /// Makes this the texture that OpenGL draws with, uploading it if it is not on the card. A texture that is on the
  /// card at a coarser level than asked for is drawn from that until its finer levels are ready, so that no frame
  /// waits for a picture to be decoded that it can already show.
  virtual void Bind() const;
  /// Uploads it now if it is not on the card at the level asked for, leaving it bound.
  void Upload() const;
  /// Starts making every level on a worker thread, for a texture that is about to be drawn at a level not yet known.
  void PrepareEveryLevel() const {
    if (!m_handle) Prepare(0);
  }
  /// How many textures are on the graphics card.
  static int UploadedCount();

 protected:
  Texture(int width, int height) : m_width(width), m_height(height) {}

  /// Binds the OpenGL texture, which the first call creates, empty and with one level.
  void BindOrAllocate(unsigned format) const;
  unsigned Handle() const { return m_handle; }

 private:
  class Preparations;

  /// The levels to send to the card: the first of them, and the pixels of it and of each smaller one.
  struct Levels {
    int first = 0;
    std::vector<Bitmap> pixels;
  };

  bool IsOnCard() const { return m_handle && m_firstLevel <= m_neededLevel; }
  int LevelCount() const;
  /// Starts making the levels that the card lacks on a worker thread, if the pixels are loaded when needed and few
  /// other textures are being made ready.
  void Prepare(int first) const;
  void Prepare() const { Prepare(m_neededLevel); }
  /// The levels made ready on the worker thread, once they are, or made here.
  Levels TakeLevels() const;
  void DropPreparation() const;
  void Allocate(int levels, unsigned format) const;
  void Unload() const;

  static inline int s_lastSerial = 0;

  int m_serial = ++s_lastSerial;
  int m_width = 0;
  int m_height = 0;
  Bitmap m_pixels;
  std::function<Bitmap()> m_loadPremultiplied;
  Wrap m_wrap = Wrap::Clamp;
  mutable unsigned m_handle = 0;
  mutable int m_neededLevel = MIP_LEVELS - 1;
  mutable int m_firstLevel = 0;
  mutable std::future<Levels> m_preparing;
};

}  // namespace engine
