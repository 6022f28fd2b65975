#pragma once

#include <string>

#include "baselib/common.h"

namespace baselib {

/// Something whose content depends on the language that the app is configured for. The default one is English.
class ICulturable {
 public:
  virtual ~ICulturable() = default;

  virtual bool IsDefaultLanguage() const;
  /// In lower case: "chinesesimplified".
  virtual std::string GetLanguageName() const;
};

}  // namespace baselib
