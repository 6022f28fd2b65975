#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/atlas.h"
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
  static constexpr int MIP_LEVELS = ATLAS_PAGE_LEVELS;

  /// Fills the span, a whole number of rows, with the texture's next rows of premultiplied pixels, from the bottom.
  using RowReader = std::function<void(std::span<std::uint8_t>)>;

  /// Keeps the pixels, so that they can be read again.
  explicit Texture(Bitmap pixels, Wrap wrap = Wrap::Clamp);
  /// Asks for the pixels, with premultiplied alpha, whenever they are needed, and keeps no copy of them.
  Texture(int width, int height, std::function<Bitmap()> loadPremultiplied, Wrap wrap = Wrap::Clamp);
  /// The same, read a band of rows at a time from a reader that starts at the bottom row each time it is opened: a
  /// large texture then never lies in memory whole on its way to the graphics card. The second reader, if any, gives
  /// the smallest level alone, and is read in place of the whole when only that level goes to the card.
  Texture(int width, int height, std::function<RowReader()> openRows, Wrap wrap = Wrap::Clamp,
          std::function<RowReader()> openSmallestLevel = nullptr);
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
  /// a sixteenth of its memory until the camera closes in, and again a while after it has moved away.
  void NeedLevel(int level) const;
  /// The level that OpenGL knows as the texture's first, once it is bound.
  int FirstLevel() const { return m_firstLevel; }

  /// Makes this the texture that OpenGL draws with, uploading it if need be. On the screen, which is drawn again at
  /// once, a finer level than the card holds is drawn from the coarser one until KeepLevelsInUse has put it there.
  virtual void Bind() const;
  /// Uploads it now at the finest level asked for, if the card lacks that, leaving it bound.
  void Upload() const;
  /// How many textures are on the graphics card.
  static int UploadedCount();
  /// Called once after each frame drawn to the screen: goes on putting finer levels on the card, a few bands of rows a
  /// frame, and takes the finer levels of a texture off once it has been drawn only coarser for a while.
  static void KeepLevelsInUse();
  /// Whether what is being drawn is the screen.
  static void SetDrawingScreen(bool isScreen) { s_isDrawingScreen = isScreen; }

 protected:
  Texture(int width, int height);

  /// Binds the OpenGL texture, which the first call creates, empty and with one level.
  void BindOrAllocate(unsigned format) const;
  unsigned Handle() const { return m_handle; }

 private:
  struct LevelUpload;

  /// A new OpenGL texture, empty, holding `levels` levels from `firstLevel`, left bound.
  unsigned Allocate(int firstLevel, int levels, unsigned format) const;
  void Unload() const;
  /// Uploads the levels from `level` on, all at once.
  void UploadNow(int level) const;
  /// What the levels from `firstLevel` on take on the card.
  std::size_t LevelBytes(int firstLevel) const;
  RowReader OpenRows() const;
  /// A new OpenGL texture holding the levels from `firstLevel` on, copied from this one's on the card.
  unsigned CopyOfLevels(int firstLevel) const;
  /// Draws from the finished upload from now on.
  void TakeUpload() const;
  /// After a frame: how long the card's finest level has gone undrawn, and giving it up after a while.
  void CountIdleFrames() const;
  /// From now on wants only the finest level drawn since the card's finest was.
  void GiveUpIdleLevels() const;
  int WantedLevel() const;
  /// Starts the upload of a finer level wanted, or leaves the coarser one wanted on the card alone.
  void LookAfterLevels() const;

  static inline int s_lastSerial = 0;
  static inline bool s_isDrawingScreen = false;

  int m_serial = ++s_lastSerial;
  int m_width = 0;
  int m_height = 0;
  Bitmap m_pixels;
  std::function<RowReader()> m_openRows;
  std::function<RowReader()> m_openSmallestLevel;
  Wrap m_wrap = Wrap::Clamp;
  mutable unsigned m_handle = 0;
  mutable int m_neededLevel = MIP_LEVELS - 1;
  mutable int m_firstLevel = 0;
  /// The finest level drawn in this frame, and since the card's finest was last drawn; MIP_LEVELS for none.
  mutable int m_frameLevel = MIP_LEVELS;
  mutable int m_idleLevel = MIP_LEVELS;
  /// Frames in a row drawn without the card's finest level.
  mutable int m_idleFrames = 0;
  mutable std::unique_ptr<LevelUpload> m_upload;
};

}  // namespace engine
