#pragma once

#include <string>

#include "commonui/common.h"

namespace commonui {

/// One row of the text table: a key and its English and Chinese texts.
struct WordPair {
  static void Describe(Fields<WordPair>& fields) {
    fields.Optional("key", &WordPair::key);
    fields.Optional("en", &WordPair::en);
    fields.Optional("zh", &WordPair::zh);
  }

  std::string key;
  std::string en;
  std::string zh;
};

}  // namespace commonui
