#pragma once

#include <string>

#include "appshell/bridge/android_layer.h"
#include "platform/platform_settings.h"

namespace platform {

class Dialog;
class VideoCard;

/// Stands in for the Android platform layer on a desktop. It shows no advertising, opens no link and no socket, and
/// answers from its settings.
class DesktopLayer final : public appshell::AndroidLayer, public Entity {
 public:
  /// Makes the one layer of this run, which the bridge talks to from then on.
  static DesktopLayer& Start(PlatformSettings settings);
  /// None before Start.
  static Ref<DesktopLayer> Instance();

  /// For every request that expects no answer, with its code and its parameter.
  static inline Event<int, const std::string&> OnRequest;

  explicit DesktopLayer(PlatformSettings initialSettings);

  /// Read afresh for each request.
  PlatformSettings settings;

  void android_callaction_void(int action, const std::string& param) override;
  void android_callaction_void_callback(int action, int callbackTag, const std::string& param) override;
  std::string android_callaction_retstring(int action, const std::string& param) override;
  std::string android_call_action_return_string(int action, const std::string& param) override;
  void android_call_action_void(int action, const std::string& param) override;

 private:
  void PlayVideo();
  void AskToQuit();
  void ShowMessage(const std::string& titleAndMessage);
  void ShowLink(const std::string& request);
  void ShowBanner(const std::string& request);
  void HideBanner();

  Ref<VideoCard> m_video;
  Ref<Dialog> m_quitQuestion;
  Ref<Object> m_banner;
};

}  // namespace platform
