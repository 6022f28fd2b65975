#pragma once

#include <string>

#include "baselib/common.h"

namespace baselib {

/// Shows how a download is used: fetches one sample file into the writable folder and logs its course.
/// Kept as part of the game's named set, though no scene places it.
class WebRequestDownloadTest final : public Component {
 public:
  static void Describe(Fields<WebRequestDownloadTest>& fields) {
    fields.Optional("url", &WebRequestDownloadTest::m_url);
  }

 private:
  void Started() override { StartRoutine(Fetch()); }
  Routine Fetch();

  std::string m_url = "http://127.0.0.1:8080/";
};

}  // namespace baselib
