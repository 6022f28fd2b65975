#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/base/memory.h"
#include "engine/render/gl/garbage.h"

namespace engine {
namespace {

int s_uploadedCount = 0;
/// Bytes uploaded all at once since the last frame was drawn.
std::size_t s_frameBytes = 0;

/// How much of the full-size pixels is read, halved and uploaded at a time.
constexpr std::size_t BAND_BYTES = 1 << 20;
/// How much a frame drawn while a level is on its way does of it, which costs a few milliseconds.
constexpr std::size_t FRAME_BYTES = 2 << 20;
/// Half a second: a texture drawn only coarser than the card holds for this many frames in a row gives up its finer
/// levels. Coming back costs a few frames' bands.
constexpr int IDLE_FRAMES = 30;

int LevelsOf(int width, int height) {
  return std::clamp<int>(std::bit_width(static_cast<unsigned>(std::max(width, height))), 1, Texture::MIP_LEVELS);
}

/// Those put on the card level by level, which KeepLevelsInUse looks after. Never destroyed, since static textures
/// leave it as the process ends.
std::vector<const Texture*>& LevelledTextures() {
  static auto* textures = new std::vector<const Texture*>;
  return *textures;
}

Texture::RowReader RowsOf(Bitmap pixels) {
  return [pixels = std::make_shared<const Bitmap>(std::move(pixels)),
          readTo = std::size_t{0}](std::span<std::uint8_t> rows) mutable {
    std::memcpy(rows.data(), pixels->Bytes().data() + readTo, rows.size());
    readTo += rows.size();
  };
}

}  // namespace

/// Levels on their way to the card: bands of full-size rows are read, halved for each smaller level, and uploaded, so
/// that only a band of the pixels is in memory at a time and the work can be spread over frames. The smallest level
/// alone is read from its own reader where the texture has one.
struct Texture::LevelUpload {
  LevelUpload(const Texture& texture, int firstLevel)
      : texture(texture),
        firstLevel(std::min(firstLevel, LevelsOf(texture.m_width, texture.m_height) - 1)),
        readLevel(this->firstLevel == MIP_LEVELS - 1 && texture.m_openSmallestLevel ? this->firstLevel : 0) {}
  LevelUpload(const LevelUpload&) = delete;
  LevelUpload& operator=(const LevelUpload&) = delete;
  ~LevelUpload() {
    if (!handle) return;
    DeleteLater([handle = handle] { glDeleteTextures(1, &handle); });
    --s_uploadedCount;
  }

  /// Does a band or more, until the budget of full-size bytes is spent; true once every level is on the card.
  bool Continue(std::size_t& budget) {
    const int levels = LevelsOf(texture.m_width, texture.m_height);
    const int width = std::max(texture.m_width >> readLevel, 1), height = std::max(texture.m_height >> readLevel, 1);
    // Opened only now, since a reader holds a window of what it has decoded.
    if (!read) read = readLevel > 0 ? texture.m_openSmallestLevel() : texture.OpenRows();
    if (handle) {
      glBindTexture(GL_TEXTURE_2D, handle);
    } else {
      // What the heap keeps free goes back to the system before the card's memory for large levels is taken.
      const std::size_t bytes = texture.LevelBytes(firstLevel);
      if (bytes > BAND_BYTES) Memory::ReturnFreePages();
      handle = texture.Allocate(firstLevel, levels - firstLevel, GL_RGBA8);
      // Taking the card's memory costs about as much as filling it.
      budget -= std::min(budget, bytes);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Bitmap::CHANNELS;
    // A multiple of four rows halves twice into whole rows.
    const int bandRows = std::max<int>(static_cast<int>(BAND_BYTES / rowBytes) / 4 * 4, 4);
    while (rowsRead < height && budget > 0) {
      Bitmap band(width, std::min(bandRows, height - rowsRead));
      read(band.Bytes());
      rowsRead += band.Height();
      budget -= std::min(budget, band.Bytes().size());
      int levelHeight = height;
      // A software driver takes ten times as long to make the smaller levels as we do.
      for (int level = readLevel; level < levels; ++level) {
        if (level > readLevel) {
          // Rows halve in pairs, and an odd row at the top of a level is dropped, unless it is the level's only row.
          if (band.Height() == 1 && levelHeight > 1) break;
          band = band.Halved();
          levelHeight = std::max(levelHeight / 2, 1);
        }
        if (level < firstLevel) continue;
        glTexSubImage2D(GL_TEXTURE_2D, level - firstLevel, 0, rowsUploaded[level], band.Width(), band.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, band.Bytes().data());
        rowsUploaded[level] += band.Height();
      }
    }
    return rowsRead >= height;
  }

  const Texture& texture;
  const int firstLevel;
  /// The level that the reader gives, and the smaller ones are halved from.
  const int readLevel;
  RowReader read;
  unsigned handle = 0;
  /// Of the level read.
  int rowsRead = 0;
  std::array<int, MIP_LEVELS> rowsUploaded{};
};

Texture::Texture(Bitmap pixels, Wrap wrap) : m_wrap(wrap) { SetPixels(std::move(pixels)); }

Texture::Texture(int width, int height, std::function<Bitmap()> loadPremultiplied, Wrap wrap)
    : Texture(
          width, height, [load = std::move(loadPremultiplied)] { return RowsOf(load()); }, wrap) {}

Texture::Texture(int width, int height, std::function<RowReader()> openRows, Wrap wrap,
                 std::function<RowReader()> openSmallestLevel)
    : m_width(width),
      m_height(height),
      m_openRows(std::move(openRows)),
      m_openSmallestLevel(std::move(openSmallestLevel)),
      m_wrap(wrap) {}

Texture::Texture(int width, int height) : m_width(width), m_height(height) {}

Texture::~Texture() { Unload(); }

Bitmap Texture::ReadPixels() const {
  if (!m_openRows) return m_pixels;
  Bitmap pixels = PremultipliedPixels();
  pixels.Unpremultiply();
  return pixels;
}

Bitmap Texture::PremultipliedPixels() const {
  Bitmap pixels = m_openRows ? Bitmap(m_width, m_height) : m_pixels;
  if (m_openRows) {
    m_openRows()(pixels.Bytes());
  } else {
    pixels.Premultiply();
  }
  return pixels;
}

void Texture::SetPixels(Bitmap pixels) {
  Unload();
  m_width = pixels.Width();
  m_height = pixels.Height();
  m_pixels = std::move(pixels);
  m_openRows = nullptr;
  m_openSmallestLevel = nullptr;
}

void Texture::NeedLevel(int level) const {
  m_neededLevel = std::min(m_neededLevel, level);
  m_frameLevel = std::min(m_frameLevel, level);
}

void Texture::Bind() const {
  if (m_handle && (s_isDrawingScreen || m_firstLevel <= m_neededLevel)) return glBindTexture(GL_TEXTURE_2D, m_handle);
  // On the screen a large texture first goes up at its smallest level, and finer over the next frames.
  const bool isLarge = LevelBytes(0) > FRAME_BYTES;
  UploadNow(!m_handle && s_isDrawingScreen && isLarge ? MIP_LEVELS - 1 : m_neededLevel);
}

void Texture::Upload() const {
  if (m_handle && m_firstLevel <= m_neededLevel) return glBindTexture(GL_TEXTURE_2D, m_handle);
  UploadNow(m_neededLevel);
}

void Texture::UploadNow(int level) const {
  if (!m_upload || m_upload->firstLevel > level) m_upload = std::make_unique<LevelUpload>(*this, level);
  std::size_t budget = std::numeric_limits<std::size_t>::max();
  m_upload->Continue(budget);
  TakeUpload();
  // What the frame did at once, KeepLevelsInUse does not do on top.
  s_frameBytes += LevelBytes(0);
}

std::size_t Texture::LevelBytes(int firstLevel) const {
  std::size_t bytes = 0;
  for (int level = firstLevel; level < LevelsOf(m_width, m_height); ++level) {
    bytes +=
        static_cast<std::size_t>(std::max(m_width >> level, 1)) * std::max(m_height >> level, 1) * Bitmap::CHANNELS;
  }
  return bytes;
}

int Texture::UploadedCount() { return s_uploadedCount; }

void Texture::KeepLevelsInUse() {
  const std::vector<const Texture*>& textures = LevelledTextures();
  for (const Texture* texture : textures) texture->CountIdleFrames();
  // Before the card takes memory for a finer level, what this frame did not draw at its finest gives that up.
  const auto isTaking = [](const Texture* texture) {
    return texture->WantedLevel() < texture->m_firstLevel && !(texture->m_upload && texture->m_upload->handle);
  };
  if (std::any_of(textures.begin(), textures.end(), isTaking)) {
    for (const Texture* texture : textures) {
      if (texture->m_idleFrames > 0) texture->GiveUpIdleLevels();
    }
  }
  std::size_t budget = FRAME_BYTES - std::min(FRAME_BYTES, std::exchange(s_frameBytes, 0));
  for (const Texture* texture : textures) {
    texture->LookAfterLevels();
    if (texture->m_upload && budget > 0 && texture->m_upload->Continue(budget)) texture->TakeUpload();
  }
}

void Texture::CountIdleFrames() const {
  if (m_frameLevel <= m_firstLevel) {
    m_idleFrames = 0;
    m_idleLevel = MIP_LEVELS;
  } else {
    ++m_idleFrames;
    m_idleLevel = std::min(m_idleLevel, m_frameLevel);
  }
  m_frameLevel = MIP_LEVELS;
  if (m_idleFrames >= IDLE_FRAMES) GiveUpIdleLevels();
}

void Texture::GiveUpIdleLevels() const {
  m_neededLevel = std::min(m_idleLevel, MIP_LEVELS - 1);
  m_idleFrames = 0;
  m_idleLevel = MIP_LEVELS;
}

int Texture::WantedLevel() const { return std::min(m_neededLevel, LevelsOf(m_width, m_height) - 1); }

void Texture::LookAfterLevels() const {
  const int wanted = WantedLevel();
  if (wanted < m_firstLevel) {
    if (!m_upload || m_upload->firstLevel != wanted) m_upload = std::make_unique<LevelUpload>(*this, wanted);
    return;
  }
  m_upload.reset();
  if (wanted == m_firstLevel) return;
  // The coarser levels are on the card already, and copying them there costs next to nothing.
  const unsigned copy = CopyOfLevels(wanted);
  DeleteLater([handle = m_handle] { glDeleteTextures(1, &handle); });
  --s_uploadedCount;
  m_handle = copy;
  m_firstLevel = wanted;
}

unsigned Texture::CopyOfLevels(int firstLevel) const {
  const int levels = LevelsOf(m_width, m_height);
  const unsigned copy = Allocate(firstLevel, levels - firstLevel, GL_RGBA8);
  GLint wasReading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &wasReading);
  unsigned reading = 0;
  glGenFramebuffers(1, &reading);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
  for (int level = firstLevel; level < levels; ++level) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_handle, level - m_firstLevel);
    glCopyTexSubImage2D(GL_TEXTURE_2D, level - firstLevel, 0, 0, 0, 0, std::max(m_width >> level, 1),
                        std::max(m_height >> level, 1));
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<unsigned>(wasReading));
  glDeleteFramebuffers(1, &reading);
  return copy;
}

Texture::RowReader Texture::OpenRows() const { return m_openRows ? m_openRows() : RowsOf(PremultipliedPixels()); }

void Texture::TakeUpload() const {
  if (m_handle) {
    DeleteLater([handle = m_handle] { glDeleteTextures(1, &handle); });
    --s_uploadedCount;
  } else {
    LevelledTextures().push_back(this);
  }
  m_handle = std::exchange(m_upload->handle, 0);
  m_firstLevel = m_upload->firstLevel;
  m_upload.reset();
  // The bands, their halved copies and the reader's window came from the heap, which would go on holding their pages.
  if (LevelBytes(m_firstLevel) > BAND_BYTES) Memory::ReturnFreePagesSoon();
  m_idleFrames = 0;
  m_idleLevel = MIP_LEVELS;
  glBindTexture(GL_TEXTURE_2D, m_handle);
}

void Texture::BindOrAllocate(unsigned format) const {
  if (m_handle) return glBindTexture(GL_TEXTURE_2D, m_handle);
  m_handle = Allocate(0, 1, format);
}

unsigned Texture::Allocate(int firstLevel, int levels, unsigned format) const {
  unsigned handle = 0;
  glGenTextures(1, &handle);
  ++s_uploadedCount;
  glBindTexture(GL_TEXTURE_2D, handle);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, std::max(m_width >> firstLevel, 1),
                 std::max(m_height >> firstLevel, 1));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return handle;
}

void Texture::Unload() const {
  m_upload.reset();
  if (!m_handle) return;
  DeleteLater([handle = m_handle] { glDeleteTextures(1, &handle); });
  m_handle = 0;
  --s_uploadedCount;
  std::erase(LevelledTextures(), this);
}

}  // namespace engine
