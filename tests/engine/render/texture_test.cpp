#include "engine/render/texture.h"

#include <cstring>
#include <stdexcept>

#include "engine/assets/atlas.h"
#include "engine/assets/atlas_page_reader.h"
#include "engine/render/picture.h"
#include "engine/render/render_texture.h"
#include "render_fixture.h"

namespace engine {
namespace {

using TextureTest = RenderFixture;

/// Opaque, so that premultiplying changes nothing, and different in every row and column.
Bitmap Pattern(int width, int height) {
  Bitmap pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.SetPixel(x, y, Color{(x * 7 % 256) / 255.0f, (y * 5 % 256) / 255.0f, ((x + y) % 256) / 255.0f});
    }
  }
  return pixels;
}

/// What the card holds at the level at which a picture of `size` pixels is drawn, read back at that size.
Bitmap DrawnAt(const std::shared_ptr<Texture>& texture, glm::ivec2 size) {
  RenderTexture target(size.x, size.y);
  target.Draw([&](DrawList& list) {
    list.AddPicture(Picture(texture), {Vec2(0), Vec2(size)}, {Vec2(0), Vec2(1)}, WHITE);
  });
  return target.ReadPixels();
}

/// Draws the texture over `size` pixels on the screen for a number of frames.
void DrawFrames(const std::shared_ptr<Texture>& texture, Vec2 size, int frames) {
  Rendering::OnOverlay.Clear();
  Rendering::OnOverlay.Add([texture, size](DrawList& list) {
    list.AddPicture(Picture(texture), {Vec2(0), size}, {Vec2(0), Vec2(1)}, WHITE);
  });
  for (int i = 0; i < frames; ++i) Rendering::DrawFrame();
  Rendering::OnOverlay.Clear();
}

TEST_F(TextureTest, EachLevelGoesUpInBandsAsHalvingTheWholePictureWouldMakeIt) {
  // Several bands of an odd width, the last of them one row high.
  const Bitmap pixels = Pattern(1023, 4 * 256 + 1);
  Bitmap expected = pixels;
  for (int level = 0; level < Texture::MIP_LEVELS; ++level) {
    if (level > 0) expected = expected.Halved();
    const auto texture = std::make_shared<Texture>(pixels);
    const Bitmap drawn = DrawnAt(texture, {expected.Width(), expected.Height()});
    EXPECT_EQ(texture->FirstLevel(), level);
    EXPECT_TRUE(std::ranges::equal(drawn.Bytes(), expected.Bytes())) << "level " << level;
  }
}

TEST_F(TextureTest, FinerLevelsComeOverFramesAndLeaveTheCardAWhileAfterTheyAreLastDrawn) {
  // Larger than one frame's share of uploading.
  const auto texture = std::make_shared<Texture>(Pattern(1024, 1024));
  DrawFrames(texture, Vec2(1024), 1);
  EXPECT_EQ(texture->FirstLevel(), 2) << "first on the screen, at its smallest";
  DrawFrames(texture, Vec2(1024), 4);
  ASSERT_EQ(texture->FirstLevel(), 0);
  const Bitmap small = DrawnAt(texture, {256, 256});

  DrawFrames(texture, Vec2(256), 10);
  EXPECT_EQ(texture->FirstLevel(), 0) << "not at once";
  DrawFrames(texture, Vec2(256), 200);
  EXPECT_EQ(texture->FirstLevel(), 2);
  EXPECT_TRUE(std::ranges::equal(DrawnAt(texture, {256, 256}).Bytes(), small.Bytes())) << "copied as it was";

  // Drawn close again, it is drawn from what the card holds until the finer level has gone up.
  DrawFrames(texture, Vec2(1024), 1);
  EXPECT_EQ(texture->FirstLevel(), 2);
  DrawFrames(texture, Vec2(1024), 4);
  EXPECT_EQ(texture->FirstLevel(), 0);
}

TEST_F(TextureTest, ALargeTextureIsFirstDrawnFromItsSmallestLevelAloneAndThenFromTheWhole) {
  const Bitmap whole = Pattern(1024, 1024);
  // Unlike what halving the whole gives, so that it shows where the card's level came from.
  const Bitmap smallest = Pattern(256, 256).UpsideDown();
  int wholeReads = 0;
  const auto rowsOf = [](const Bitmap& pixels, int* reads) {
    return [pixels, reads] {
      if (reads) ++*reads;
      return Texture::RowReader([pixels, readTo = std::size_t{0}](std::span<std::uint8_t> rows) mutable {
        std::memcpy(rows.data(), pixels.Bytes().data() + readTo, rows.size());
        readTo += rows.size();
      });
    };
  };
  const auto texture = std::make_shared<Texture>(1024, 1024, rowsOf(whole, &wholeReads), Texture::Wrap::Clamp,
                                                 rowsOf(smallest, nullptr));
  Rendering::OnOverlay.Add([texture](DrawList& list) {
    list.AddPicture(Picture(texture), {Vec2(0), Vec2(256)}, {Vec2(0), Vec2(1)}, WHITE);
  });
  const Bitmap first = Rendering::Screenshot();
  Rendering::OnOverlay.Clear();
  EXPECT_EQ(texture->FirstLevel(), 2);
  EXPECT_EQ(wholeReads, 0);
  EXPECT_TRUE(std::ranges::equal(first.Bytes(), smallest.Cropped(0, 0, first.Width(), first.Height()).Bytes()));

  DrawFrames(texture, Vec2(1024), 4);
  ASSERT_EQ(texture->FirstLevel(), 0);
  EXPECT_EQ(wholeReads, 1);
  EXPECT_TRUE(std::ranges::equal(DrawnAt(texture, {256, 256}).Bytes(), whole.Halved().Halved().Bytes()));
}

TEST(AtlasPageReader, ReadsAPageInPiecesAndRefusesOneCutShortOrDamaged) {
  std::vector<std::byte> pixels(3 << 20);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::byte>(i * 31 / 7);
  const std::string bytes = EncodeAtlasPage(pixels);

  AtlasPageReader reader(bytes);
  std::vector<std::uint8_t> read(pixels.size());
  for (std::size_t at = 0, piece = 1000; at < read.size(); at += piece) {
    reader.Read(std::span(read).subspan(at, std::min(piece, read.size() - at)));
  }
  EXPECT_TRUE(std::ranges::equal(read, pixels,
                                 [](std::uint8_t a, std::byte b) { return a == std::to_integer<std::uint8_t>(b); }));
  EXPECT_THROW(reader.Read(std::span(read).first(1)), std::runtime_error);

  AtlasPageReader shortened(bytes.substr(0, bytes.size() / 2));
  EXPECT_THROW(shortened.Read(read), std::runtime_error);
  AtlasPageReader garbled("not a page at all" + bytes);
  EXPECT_THROW(garbled.Read(read), std::runtime_error);
}

}  // namespace
}  // namespace engine
