/*
 * Turns an optional settings file into checked values and fits the banner to a screen. Read hands
 * an existing file to Parse, which loads the fields that Describe names and throws on a bad value;
 * Read turns the exception into a line on stderr and the defaults. One bad value therefore
 * discards the whole file, good values included.
 */
#include "platform/platform_settings.h"

#include <algorithm>
#include <cmath>

#include "appshell/bridge/ov_native_constants.h"
#include "appshell/bridge/ov_native_h5.h"
#include "engine/storage/safe_file.h"

namespace platform {

namespace {

PlatformSettings Parse(const std::filesystem::path& file) {
  const std::optional<std::string> text = SafeFile::Read(file);
  if (!text) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  if (text->size() > PlatformSettings::MAX_FILE_SIZE) {
    throw std::runtime_error(
        fmt::format("{}: {} bytes is more than a settings file takes", file.string(), text->size()));
  }
  const Node node = Node::Parse(*text, file.string());
  // An empty document is no error and gives the defaults.
  if (node.IsNull()) return {};

  const auto settings = LoadValue<PlatformSettings>(node);
  // The negated comparison also turns away NaN, which a plain test for less than 1 would let
  // through.
  if (settings.bannerSize && !(settings.bannerSize->x >= 1 && settings.bannerSize->y >= 1)) {
    node.At("bannerSize").Fail("a banner needs a width and a height, such as [728, 90]");
  }
  if (settings.dpi && *settings.dpi < 0) node.At("dpi").Fail("the dpi cannot be negative");
  // NaN passes the test for a negative value and is caught here. Zero is accepted.
  if (settings.dpi && !(*settings.dpi <= PlatformSettings::MAX_DPI)) {
    node.At("dpi").Fail(fmt::format("no screen has more than {} pixels to the inch", PlatformSettings::MAX_DPI));
  }
  if (settings.safeArea && !(settings.safeArea->Width() > 0 && settings.safeArea->Height() > 0)) {
    node.At("safeArea").Fail("the safe area is empty");
  }
  return settings;
}

}  // namespace

void RatingSettings::Describe(Fields<RatingSettings>& fields) {
  fields.Optional("ifButtShow", &RatingSettings::ifButtShow);
  fields.Optional("buttCloseCountdown", &RatingSettings::buttCloseCountdown);
}

void PlatformSettings::Describe(Fields<PlatformSettings>& fields) {
  fields.Optional("channel", &PlatformSettings::channel);
  fields.Optional("language", &PlatformSettings::language);
  fields.Optional("rating", &PlatformSettings::rating);
  fields.Optional("bannerSize", &PlatformSettings::bannerSize);
  fields.Optional("video", &PlatformSettings::video);
  fields.Optional("dpi", &PlatformSettings::dpi);
  fields.Optional("safeArea", &PlatformSettings::safeArea);
  fields.Optional("orientation", &PlatformSettings::orientation);
}

PlatformSettings PlatformSettings::Read(const std::filesystem::path& file) {
  std::error_code ignored;
  // A failed lookup counts as no file, so it gives the defaults without a message.
  if (!std::filesystem::exists(file, ignored)) return {};
  try {
    return Parse(file);
  } catch (const std::exception& error) {
    // Also when it asks for more memory than there is.
    fmt::print(stderr, "{}; the settings file is ignored, and the game plays with the default settings\n",
               error.what());
    return {};
  }
}

Vec2 PlatformSettings::BannerSizeOn(Vec2 screen) const {
  if (!bannerSize) return Vec2(0);
  // A user expects no banner larger than the largest of the standard sizes, and none over the buttons that leave.
  const Vec2 largest = appshell::OVNative_H5::StandardBannerSize(appshell::OVNativeConstants::ADSIZE_IAB_LEADERBOARD);
  // The banner is centred, so the wider side margin is reserved on both sides. On 1920 x 1080 with
  // a safe area from x 100 to 1860, the inset is 100 and the clear width floor(1920 - 2 * (100 +
  // 388.8)) = 942. On 1080 x 1920 without a safe area the difference is negative and becomes 0.
  const float inset = safeArea ? std::max(safeArea->min.x, screen.x - safeArea->max.x) : 0;
  const float clearWidth = std::max(0.0f, std::floor(screen.x - 2 * (inset + screen.y * HUD_CORNER_HEIGHT_SHARE)));
  return {std::min({bannerSize->x, largest.x, clearWidth}),
          std::min({bannerSize->y, largest.y, screen.y * MAX_BANNER_HEIGHT_SHARE})};
}

}  // namespace platform
