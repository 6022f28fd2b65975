#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// One large texture into which small atlas pages are copied at the sizes at which they are seen, so that a crowd of
/// skins, each with an atlas of its own, can share a draw call.
class SharedSheet final : public Texture {
 public:
  static SharedSheet& Instance();
  ~SharedSheet() override;

  /// Where the page's texture coordinates 0 to 1 lie on the sheet. None for a texture that is too large or has no clear
  /// border, while only a few pages have ever been drawn, and when the sheet is full.
  std::optional<Rect> Place(const Texture& page, int level);
  /// Whether the page is small enough, and bordered, to be copied onto the sheet.
  static bool CanHold(const Texture& page);
  /// Empties the sheet if it is full of what is no longer drawn. No list may be waiting to be drawn.
  void Tidy();
  /// Forgets every copy, as after a change of scene, when most of them will not be drawn again. No list may be waiting
  /// to be drawn.
  void Empty();

  void Bind() const override;

 private:
  struct Copy {
    /// None when there was no room.
    std::optional<Rect> area;
    bool wasDrawn = false;
  };
  struct Packer;

  SharedSheet();

  std::optional<Rect> Add(const Texture& page, int level);

  std::unique_ptr<Packer> m_packer;
  /// By the page's serial and the level.
  std::map<std::pair<int, int>, Copy> m_copies;
  std::set<int> m_firstPages;
  bool m_isFull = false;
  mutable std::vector<std::pair<glm::ivec2, Bitmap>> m_uploads;
};

}  // namespace engine
