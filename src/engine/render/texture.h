#pragma once

#include <functional>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// Pixels that can be drawn with; held by std::shared_ptr. They go to the graphics card when first drawn, so making a
/// texture never touches OpenGL.
class Texture {
 public:
  enum class Wrap { Clamp, Repeat };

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

  virtual Bitmap ReadPixels() const;
  /// Replaces the pixels; the size may change.
  void SetPixels(Bitmap pixels);

  /// Makes this the texture that OpenGL draws with, uploading it if need be.
  virtual void Bind() const;
  /// How many textures are on the graphics card.
  static int UploadedCount();

 protected:
  Texture(int width, int height) : m_width(width), m_height(height) {}

  /// Creates and binds the OpenGL texture.
  void Allocate(int levels, unsigned format) const;
  unsigned Handle() const { return m_handle; }

 private:
  void Unload();

  int m_width = 0;
  int m_height = 0;
  Bitmap m_pixels;
  std::function<Bitmap()> m_loadPremultiplied;
  Wrap m_wrap = Wrap::Clamp;
  mutable unsigned m_handle = 0;
};

}  // namespace engine
