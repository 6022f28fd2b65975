#pragma once

#include <string>

#include "engine/input/key.h"
#include "platform/common.h"

namespace engine {
class Label;
}

namespace platform {

/// A window of the platform's, on a modal canvas over the game. Its buttons call Accept or Dismiss; so does the back
/// key, the latter.
class Dialog : public Component {
 public:
  static void Describe(Fields<Dialog>& fields);

  /// Once, with whether it was accepted. The game has its input back from the next frame.
  Event<bool> OnClosed;

  void SetTitle(std::string title);
  void SetMessage(std::string message);

  void Accept() { Close(true); }
  void Dismiss() { Close(false); }

 private:
  void Created() override;

  void KeyPressed(Key key);
  void Close(bool wasAccepted);

  Ref<Object> m_panel;
  Ref<Label> m_title;
  Ref<Label> m_message;
};

}  // namespace platform
