#pragma once

namespace packs {

/// Where the facades load from.
enum class LoadPatternEnum {
  /// Bundles only.
  AssetBundle = 0,
  /// Built-in resources only.
  Original = 1,
  /// Nothing: every load gives none.
  StreamingAssets = 2,
  /// Bundles, then built-in resources.
  All = 3,
};

class ILoadPattern {
 public:
  virtual ~ILoadPattern() = default;
  virtual LoadPatternEnum ResourcesLoadPatternEnum() const = 0;
};

class DefaultLoadPattern final : public ILoadPattern {
 public:
  LoadPatternEnum ResourcesLoadPatternEnum() const override { return LoadPatternEnum::All; }
};

class AssetBundleLoadPattern final : public ILoadPattern {
 public:
  LoadPatternEnum ResourcesLoadPatternEnum() const override { return LoadPatternEnum::AssetBundle; }
};

class OriginalResourcesLoadPattern final : public ILoadPattern {
 public:
  LoadPatternEnum ResourcesLoadPatternEnum() const override { return LoadPatternEnum::Original; }
};

class StreamingResourcesLoadPattern final : public ILoadPattern {
 public:
  LoadPatternEnum ResourcesLoadPatternEnum() const override { return LoadPatternEnum::StreamingAssets; }
};

}  // namespace packs
