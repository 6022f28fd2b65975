#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/screen.h"
#include "platform/common.h"

namespace platform {

/// How a rewarded video ends if the player leaves it alone.
enum class VideoOutcome { Paid, Skipped, Unavailable };

/// What the store says about asking for a rating.
struct RatingSettings {
  static void Describe(Fields<RatingSettings>& fields);

  bool ifButtShow = true;
  int buttCloseCountdown = 3;
};

/// What a phone would know by itself and a desktop has to be told. docs/settings.md describes the file.
struct PlatformSettings {
  enum class Language { English, Chinese };

  static constexpr const char* FILE_NAME = "settings.yaml";
  /// Far more than all the settings take; a larger file is refused unread.
  static constexpr size_t MAX_FILE_SIZE = 64 * 1024;
  /// A real banner takes no more of the screen's height, and leaves the rows that it pushes aside on the screen.
  static constexpr float MAX_BANNER_HEIGHT_SHARE = 0.15f;
  /// The densest phone screens have about 800 pixels to the inch. Sizes held in inches, as the distance that starts a
  /// drag, grow with it, so a larger value could make them larger than the screen.
  static constexpr float MAX_DPI = 1000;
  /// How far from a side of the screen the HUD's corner buttons reach with their touch margins (0.35), as a share of
  /// the screen's height, which their canvas follows. A banner stands at the middle of its edge and leaves them clear.
  static constexpr float HUD_CORNER_HEIGHT_SHARE = 0.36f;

  static void Describe(Fields<PlatformSettings>& fields);

  /// The defaults when there is no such file, and also, after saying why in one line on the terminal, when it is
  /// faulty.
  static PlatformSettings Read(const std::filesystem::path& file);

  /// The banner's size on a screen of this size: `bannerSize`, within the largest standard banner, its share of the
  /// screen's height and the width that the HUD's corner buttons leave. Zero without a banner.
  Vec2 BannerSizeOn(Vec2 screen) const;

  std::string channel = "AUDIT";
  /// None follows the device.
  std::optional<Language> language;
  std::optional<RatingSettings> rating;
  /// In pixels. With none, banners are accepted and not shown.
  std::optional<Vec2> bannerSize;
  VideoOutcome video = VideoOutcome::Paid;

  std::optional<float> dpi;
  std::optional<Rect> safeArea;
  std::optional<Orientation> orientation;
};

}  // namespace platform
