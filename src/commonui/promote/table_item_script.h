#pragma once

#include "commonui/common.h"

namespace engine {
class Button;
class Label;
class TextureImage;
}  // namespace engine

namespace commonui {

struct DisplayModel;

/// One line of the promotion page's table: a game's icon, name and description, and a button to its store page.
class TableItemScript final : public Component {
 public:
  static void Describe(Fields<TableItemScript>& fields);

  /// The index is not used.
  void Setup(const DisplayModel& dm, int index);

  /// Opens a store page from a banner or a line, behind the parental gate.
  static void BindStoreLink(Object& item, Event<>& onClick, const DisplayModel& dm);

 private:
  Ref<TextureImage> icon;
  Ref<Label> appName;
  Ref<Label> desc;
  Ref<Label> buttonText;
  Ref<Button> installButton;
};

}  // namespace commonui
