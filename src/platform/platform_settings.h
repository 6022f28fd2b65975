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

  static void Describe(Fields<PlatformSettings>& fields);

  /// The defaults when there is no such file, and also, after saying why on the terminal, when it is faulty.
  static PlatformSettings Read(const std::filesystem::path& file);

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
