#pragma once

#include <string>

#include "appshell/bridge/ov_channel_utils.h"
#include "engine/ui/label.h"
#include "platform/common.h"

namespace platform {

/// Replaces the English of its object's label when the platform's language is Chinese.
class ChineseCaption final : public Component {
 public:
  static void Describe(Fields<ChineseCaption>& fields) { fields.Required("text", &ChineseCaption::m_text); }

 private:
  void Created() override {
    if (appshell::OVChannelUtils::GetLanguageByChannel() == SystemLanguage::Chinese)
      GetComponent<Label>()->text = m_text;
  }

  std::string m_text;
};

}  // namespace platform
