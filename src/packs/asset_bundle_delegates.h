#pragma once

#include <functional>
#include <string>

namespace packs {

/// Hooks that a host may install; both are unset at start.
class AssetBundleDelegates {
 public:
  using Answer = std::function<void(bool isRetry)>;

  /// Asks the user whether to try again, and calls the answer with the choice.
  static inline std::function<void(Answer)> OnClickRetry;
  /// Whether a preloaded bundle is dropped again; unset means it is.
  static inline std::function<bool(const std::string&)> IsAssetBundleShouldBeCached;
};

}  // namespace packs
