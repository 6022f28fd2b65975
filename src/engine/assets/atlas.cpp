/*
 * Turns atlas indexes and page pixels into bytes and back, and finds packaged pictures by name.
 * One template, Transfer, walks the index for both Writer and Reader, so the two directions cannot
 * differ in field order. FindAtlasEntry goes through LoadAtlas, which asks AtlasExists before it
 * reads and decodes an index, and keeps what it decoded in a static map. Page pixels travel apart
 * from the index, compressed with zstd.
 */
#include "engine/assets/atlas.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>

#include <zstd.h>

#include "engine/assets/assets.h"
#include "engine/assets/large_buffer.h"

namespace engine {
namespace {

// DecodeAtlas refuses bytes that do not start with this. A change to what Transfer moves needs a
// new signature, or indexes baked before it would be misread.
constexpr std::string_view SIGNATURE = "atlas4\n";
constexpr int MAX_PAGE_SIZE = 4096;

/// The index is the fields in this order, numbers as they lie in memory, each list after its length.
template <class Stream, class AnyAtlas>
void Transfer(Stream& stream, AnyAtlas& atlas) {
  // A Writer's List writes the length and hands the list back; a Reader's reads the length and
  // resizes the list first. The same loop then writes or fills the elements.
  for (auto& page : stream.List(atlas.pages)) {
    for (auto& letter : stream.List(page.path)) stream.Values(letter);
    stream.Values(page.width, page.height, page.repeats);
    for (auto& letter : stream.List(page.smallestPath)) stream.Values(letter);
  }
  for (auto& picture : stream.List(atlas.pictures)) {
    for (auto& letter : stream.List(picture.name)) stream.Values(letter);
    stream.Values(picture.page, picture.pixelsPerUnit, picture.frameMin, picture.frameMax, picture.trimMin,
                  picture.trimMax, picture.uvMin, picture.uvMax, picture.borders);
    for (auto& point : stream.List(picture.outline)) stream.Values(point);
    for (auto& stop : stream.List(picture.gradient)) stream.Values(stop.height, stop.color);
    stream.Values(picture.opaqueRows);
    for (auto& area : stream.List(picture.opaqueAreas)) stream.Values(area);
  }
}

struct Writer {
  std::string bytes{SIGNATURE};

  // Appends the raw bytes of each value with nothing between them, so values must be plain data
  // without pointers.
  void Values(const auto&... values) { (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...); }

  const auto& List(const auto& list) {
    Values(static_cast<std::uint32_t>(list.size()));
    return list;
  }
};

void Require(bool isSound) {
  if (!isSound) throw std::runtime_error("damaged atlas");
}

struct Reader {
  std::string_view bytes;

  // Copies with memcpy because a value may start at any address, such as just after a one-byte
  // bool.
  void Value(auto& value) {
    Require(bytes.size() >= sizeof value);
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
  }

  // Chosen over the template for a bool: a byte other than 0 or 1 must not be copied straight into
  // one.
  void Value(bool& value) {
    char byte = 0;
    Value(byte);
    value = byte != 0;
  }

  void Values(auto&... values) { (Value(values), ...); }

  auto& List(auto& list) {
    std::uint32_t size = 0;
    Value(size);
    // Each element takes at least one byte, so with 10 bytes left a length of 11 is damage.
    // Checked before the resize, which could otherwise ask for billions of elements.
    Require(size <= bytes.size());
    list.resize(size);
    return list;
  }
};

/// The atlases that the mounted sources hold, listed again after a mount. A rig asks after every part of every skin
/// in each of the part's folders, so most questions are about atlases that do not exist, and need no look at the disk.
bool AtlasExists(std::string_view name) {
  static std::set<std::string, std::less<>> names;
  static int listedAt = -1;
  if (listedAt != Assets::MountChanges()) {
    const std::vector<std::string> listed = Assets::Names("atlases", ".atlas");
    names = {listed.begin(), listed.end()};
    listedAt = Assets::MountChanges();
  }
  return names.contains(name);
}

/// An atlas that a pack mounted later brings is found from then on.
const Atlas* LoadAtlas(std::string_view name) {
  // A map's entries keep their address as others are added, and none is erased, so the pointers
  // given out stay valid.
  static std::map<std::string, Atlas, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return &found->second;
  // A missing atlas is not stored, so it is asked after again next time. One that is loaded stays
  // as it is, whatever is mounted later.
  return AtlasExists(name) ? &loaded.emplace(name, DecodeAtlas(Assets::Read(AtlasPath(name)))).first->second : nullptr;
}

}  // namespace

const AtlasPicture* Atlas::Find(std::string_view name) const {
  // A binary search, which needs the pictures sorted by name. It stops at the first name not below
  // the one sought, hence the comparison after it.
  const auto found = std::ranges::lower_bound(pictures, name, std::less<>(), &AtlasPicture::name);
  return found != pictures.end() && found->name == name ? &*found : nullptr;
}

// The atlas is named after one of the picture's folders, or after the picture itself.
AtlasEntry FindAtlasEntry(std::string_view name) {
  // For "babies/zebra/head" this tries "babies", "babies/zebra" and then the whole name. An atlas
  // that lacks the picture does not end the search.
  for (std::size_t end = name.find('/');; end = name.find('/', end + 1)) {
    const Atlas* atlas = LoadAtlas(name.substr(0, end));
    if (const AtlasPicture* picture = atlas ? atlas->Find(name) : nullptr)
      return {picture, &atlas->pages[picture->page]};
    if (end == std::string_view::npos) return {};
  }
}

std::string AtlasPath(std::string_view atlasName) { return "atlases/" + std::string(atlasName) + ".atlas"; }

std::string EncodeAtlas(const Atlas& atlas) {
  Writer writer;
  Transfer(writer, atlas);
  return std::move(writer.bytes);
}

Atlas DecodeAtlas(std::string_view bytes) {
  Require(bytes.starts_with(SIGNATURE));
  Reader reader{bytes.substr(SIGNATURE.size())};
  Atlas atlas;
  Transfer(reader, atlas);
  for (const AtlasPage& page : atlas.pages) {
    // Also bounds the buffer that DecodeAtlasPage makes for a page: at most 4 * 4096 * 4096 bytes.
    Require(std::min(page.width, page.height) > 0 && std::max(page.width, page.height) <= MAX_PAGE_SIZE);
  }
  // FindAtlasEntry indexes the pages with this number unchecked.
  for (const AtlasPicture& picture : atlas.pictures)
    Require(picture.page >= 0 && picture.page < std::ssize(atlas.pages));
  return atlas;
}

std::string EncodeAtlasPage(std::span<const std::byte> pixels) {
  constexpr int LEVEL = 9;
  // Room for the worst case; the string is cut to the real size afterwards.
  std::string bytes(ZSTD_compressBound(pixels.size()), '\0');
  const std::size_t size = ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), pixels.size(), LEVEL);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  bytes.resize(size);
  return bytes;
}

std::vector<std::uint8_t> HalvedPixels(std::span<const std::uint8_t> pixels, int width, int height) {
  // Two channels are averaged at a time, each in its own half of a word: pages are halved while the child waits.
  constexpr std::size_t CHANNELS = 4;
  // Keeps channels 0 and 2, each with eight spare bits above it. Four values and the rounding come
  // to at most 4 * 255 + 2 = 1022, so no sum spills into its neighbour.
  constexpr std::uint32_t EVEN_BYTES = 0x00ff00ff;
  // Adds 2 to each sum before the division by 4: 1, 2, 2, 2 gives (7 + 2) >> 2 = 2.
  constexpr std::uint32_t ROUNDING = 0x00020002;
  const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
  auto half = LargeBuffer<std::vector<std::uint8_t>>(CHANNELS * halfWidth * halfHeight);
  if (pixels.empty()) return half;
  const std::size_t rowBytes = CHANNELS * width;
  // In a page one pixel wide or high the step is 0, so the same pixel counts twice instead of one
  // outside being read.
  const std::size_t right = width > 1 ? CHANNELS : 0;
  const std::size_t up = height > 1 ? rowBytes : 0;
  for (int y = 0; y < halfHeight; ++y) {
    const std::uint8_t* from = &pixels[2 * y * rowBytes];
    std::uint8_t* to = &half[CHANNELS * halfWidth * y];
    for (int x = halfWidth; x > 0; --x, from += 2 * CHANNELS, to += CHANNELS) {
      std::uint32_t even = ROUNDING, odd = ROUNDING, pixel;
      for (const std::size_t step : {std::size_t{0}, right, up, up + right}) {
        std::memcpy(&pixel, from + step, CHANNELS);
        even += pixel & EVEN_BYTES;
        odd += pixel >> 8 & EVEN_BYTES;
      }
      // The shift pushes two bits of the upper sum into the lower half; the mask drops them.
      pixel = (even >> 2 & EVEN_BYTES) | (odd >> 2 & EVEN_BYTES) << 8;
      std::memcpy(to, &pixel, CHANNELS);
    }
  }
  return half;
}

std::vector<std::uint8_t> SmallestLevelOf(const AtlasPage& page, std::span<const std::uint8_t> pixels) {
  std::vector<std::uint8_t> level(pixels.begin(), pixels.end());
  int width = page.width, height = page.height;
  // The full size counts as the first level, so three levels mean at most two halvings: 1024 x 512
  // ends as 256 x 128.
  for (int made = 1; made < ATLAS_PAGE_LEVELS && std::max(width, height) > 1; ++made) {
    level = HalvedPixels(level, width, height);
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
  }
  return level;
}

std::vector<std::uint8_t> DecodeAtlasPage(const AtlasPage& page, std::string_view bytes) {
  constexpr std::size_t CHANNELS = 4;
  auto pixels = LargeBuffer<std::vector<std::uint8_t>>(CHANNELS * page.width * page.height);
  // A zstd error code is a huge number that no page size reaches, so this one comparison catches
  // errors and short pages alike.
  Require(ZSTD_decompress(pixels.data(), pixels.size(), bytes.data(), bytes.size()) == pixels.size());
  return pixels;
}

}  // namespace engine
