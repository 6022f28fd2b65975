#pragma once

#include <any>
#include <string_view>

#include "baselib/common.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace baselib {

/// Where the UI root comes from, and where its camera is drawn.
struct GameConfigPath {
  static constexpr std::string_view UIROOT = "UI/UI Root";
  static inline int UICAMERADEPTH = 1;
};

/// Sets up one lasting root canvas with its camera, and makes simple widgets in code.
class UITools {
 public:
  /// Without a root it makes one from the template.
  static void SetUI(Ref<Object> root);
  static Ref<Camera> UICamera() { return s_uiCamera; }
  template <class T>
  static Ref<T> GetUIRootSrc() {
    return s_uiRoot ? s_uiRoot->GetComponent<T>() : nullptr;
  }

  /// Both name the object after the picture and give it the picture's size.
  static Object& AddButton(Object& parent, const Picture& sprite, Callback onClickMethod);
  static Image& AddSprite(Object& go, const Picture& sprite, int depth = 0);

  /// Kept for callers of older toolkits: these find and send nothing.
  template <class T>
  static Ref<T> FindInParents(const Object& /*org*/) {
    return nullptr;
  }
  /// Empty by design: the toolkit sends no message to the scene's objects by name.
  static void Broadcast(std::string_view /*functionName*/, const std::any& /*paramValue*/) {}

 private:
  static inline Ref<Camera> s_uiCamera;
  static inline Ref<Canvas> s_uiRoot;
};

}  // namespace baselib
