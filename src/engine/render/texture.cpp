#include "engine/render/texture.h"

#include <bit>
#include <chrono>
#include <span>

#include <GLES3/gl3.h>

#include "engine/render/gl/garbage.h"

namespace engine {
namespace {

int s_uploadedCount = 0;
/// Once the run is ending, and the textures being made ready have been waited for.
bool s_isEnding = false;
/// Enough for the pages of a screen of interface at once, and one large picture page at a time, for the sake of memory.
constexpr int MOST_PIXELS_PREPARING = 6 << 20;

template <class Result>
bool IsReady(const std::future<Result>& result) {
  return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The pixels at the full size and each smaller level in turn, keeping those from the first on. A software driver
/// takes ten times as long to make the smaller levels as this does.
std::vector<Bitmap> MakeLevels(Bitmap pixels, int count, int first) {
  std::vector<Bitmap> levels;
  for (int level = 0; level < count; ++level) {
    if (level > 0) pixels = pixels.Halved();
    if (level >= first) levels.push_back(level + 1 < count ? pixels : std::move(pixels));
  }
  return levels;
}

}  // namespace

/// The textures whose levels are being made on worker threads, or are made and not yet sent. It is made when first
/// used, after what the workers read, so that it is destroyed before that at the end of the run, and waits for them.
class Texture::Preparations {
 public:
  static std::vector<const Texture*>& Textures() {
    static Preparations preparations;
    return preparations.m_textures;
  }

  Preparations(const Preparations&) = delete;
  ~Preparations() {
    s_isEnding = true;
    for (const Texture* texture : m_textures) texture->m_preparing.wait();
  }

 private:
  Preparations() = default;

  std::vector<const Texture*> m_textures;
};

Texture::Texture(Bitmap pixels, Wrap wrap) : m_wrap(wrap) { SetPixels(std::move(pixels)); }

Texture::Texture(int width, int height, std::function<Bitmap()> loadPremultiplied, Wrap wrap)
    : m_width(width), m_height(height), m_loadPremultiplied(std::move(loadPremultiplied)), m_wrap(wrap) {}

Texture::~Texture() {
  DropPreparation();
  Unload();
}

Bitmap Texture::ReadPixels() const {
  if (!m_loadPremultiplied) return m_pixels;
  Bitmap pixels = m_loadPremultiplied();
  pixels.Unpremultiply();
  return pixels;
}

Bitmap Texture::PremultipliedPixels() const {
  if (m_loadPremultiplied) return m_loadPremultiplied();
  Bitmap pixels = m_pixels;
  pixels.Premultiply();
  return pixels;
}

void Texture::SetPixels(Bitmap pixels) {
  DropPreparation();
  Unload();
  m_width = pixels.Width();
  m_height = pixels.Height();
  m_pixels = std::move(pixels);
  m_loadPremultiplied = nullptr;
}

void Texture::NeedLevel(int level) const {
  m_neededLevel = std::min(m_neededLevel, level);
  if (!IsOnCard()) Prepare();
}

void Texture::Bind() const {
  // Drawn a little blurred for a few frames rather than held up.
  const bool isCoarser = m_handle && !IsOnCard() && m_loadPremultiplied;
  if (isCoarser) Prepare();
  if (IsOnCard() || (isCoarser && !IsReady(m_preparing))) return glBindTexture(GL_TEXTURE_2D, m_handle);
  Upload();
}

void Texture::Upload() const {
  if (IsOnCard()) return;

  const Levels levels = TakeLevels();
  Unload();
  // Levels made finer than asked for are left out.
  m_firstLevel = std::max(levels.first, std::min(m_neededLevel, LevelCount() - 1));
  const std::span sent = std::span(levels.pixels).subspan(m_firstLevel - levels.first);
  Allocate(static_cast<int>(sent.size()), GL_RGBA8);
  for (std::size_t level = 0; level < sent.size(); ++level) {
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<int>(level), 0, 0, sent[level].Width(), sent[level].Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, sent[level].Bytes().data());
  }
}

int Texture::LevelCount() const {
  return std::clamp<int>(std::bit_width(static_cast<unsigned>(std::max(m_width, m_height))), 1, MIP_LEVELS);
}

void Texture::Prepare(int first) const {
  if (m_preparing.valid() || !m_loadPremultiplied) return;
  // Those made ready before go to the card once they are, even if they are no longer drawn.
  std::vector<const Texture*>& preparing = Preparations::Textures();
  for (const Texture* other : std::vector(preparing)) {
    if (IsReady(other->m_preparing)) other->Upload();
  }
  int pixels = m_width * m_height;
  for (const Texture* other : preparing) pixels += other->m_width * other->m_height;
  if (!preparing.empty() && pixels > MOST_PIXELS_PREPARING) return;

  const int count = LevelCount();
  m_preparing = std::async(std::launch::async, [load = m_loadPremultiplied, count, first = std::min(first, count - 1)] {
    return Levels{first, MakeLevels(load(), count, first)};
  });
  preparing.push_back(this);
}

Texture::Levels Texture::TakeLevels() const {
  if (!m_preparing.valid()) {
    const int count = LevelCount();
    const int first = std::min(m_neededLevel, count - 1);
    return {first, MakeLevels(PremultipliedPixels(), count, first)};
  }
  // Those made ready are sent even if a finer level has been asked for since: that is made next.
  std::erase(Preparations::Textures(), this);
  return m_preparing.get();
}

void Texture::DropPreparation() const {
  if (!m_preparing.valid()) return;
  if (!s_isEnding) std::erase(Preparations::Textures(), this);
  m_preparing.wait();
  m_preparing = {};
}

int Texture::UploadedCount() { return s_uploadedCount; }

void Texture::BindOrAllocate(unsigned format) const {
  if (m_handle) return glBindTexture(GL_TEXTURE_2D, m_handle);
  Allocate(1, format);
}

void Texture::Allocate(int levels, unsigned format) const {
  glGenTextures(1, &m_handle);
  ++s_uploadedCount;
  glBindTexture(GL_TEXTURE_2D, m_handle);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, std::max(m_width >> m_firstLevel, 1),
                 std::max(m_height >> m_firstLevel, 1));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Texture::Unload() const {
  if (!m_handle) return;
  DeleteLater([handle = m_handle] { glDeleteTextures(1, &handle); });
  m_handle = 0;
  --s_uploadedCount;
}

}  // namespace engine
