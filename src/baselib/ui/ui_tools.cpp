/*
 * Prepares one root canvas with a camera of its own, keeps both in static references for later
 * lookups, and builds image and button objects from a picture. Until SetUI has run, UICamera and
 * GetUIRootSrc give null.
 */
#include "baselib/ui/ui_tools.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_scaling.h"

namespace baselib {
namespace {

constexpr Vec3 CAMERA_POSITION{0, 0, -100};
constexpr float CAMERA_SIZE = 5;
constexpr float CAMERA_NEAR = 0.1f;
constexpr float CAMERA_FAR = 500;
constexpr float EVEN_MATCH = 0.5f;

Camera& AddUiCamera(Object& root) {
  Object& object = Object::Create("UI Camra", root);
  object.SetLocalPosition(CAMERA_POSITION);
  Camera& camera = object.AddComponent<Camera>();
  camera.isMain = false;
  camera.cullingMask = LayerMask::Of({"UI"});
  camera.depth = static_cast<float>(GameConfigPath::UICAMERADEPTH);
  camera.clear = ClearMode::Keep;
  camera.isOrthographic = true;
  camera.orthographicSize = CAMERA_SIZE;
  camera.nearClip = CAMERA_NEAR;
  camera.farClip = CAMERA_FAR;
  return camera;
}

}  // namespace

void UITools::SetUI(Ref<Object> root) {
  if (!root) {
    Log::Warning("警告！ UI Root没找到！！！ 将会自动创建");
    root = Template<>::Find(GameConfigPath::UIROOT).Instantiate();
  }
  s_uiRoot = root->GetOrAddComponent<Canvas>();
  s_uiRoot->mode = CanvasMode::Camera;
  s_uiRoot->pixelPerfect = false;
  s_uiCamera = root->GetComponentInChildren<Camera>(Search::All);
  // A camera found under the root keeps its own settings; the constants above apply only to one
  // made here.
  if (!s_uiCamera) s_uiCamera = AddUiCamera(*root);
  // A root that brings its own scaling keeps its match value.
  if (!root->GetComponent<CanvasScaling>()) root->AddComponent<CanvasScaling>().match = EVEN_MATCH;
  root->KeepAcrossLoads();
}

Object& UITools::AddButton(Object& parent, const Picture& sprite, Callback onClickMethod) {
  Object& go = Object::Create("", parent);
  AddSprite(go, sprite);
  go.AddComponent<Button>().OnClick.Add(std::move(onClickMethod));
  return go;
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept:
// "icons/ok" becomes "ok", and "ok" stays "ok".
Image& UITools::AddSprite(Object& go, const Picture& sprite, int) {
  // A picture's folders would read as a path of objects.
  go.name = sprite.Name().substr(sprite.Name().rfind('/') + 1);
  Image& image = go.AddComponent<Image>();
  image.picture = sprite;
  // The size comes from the picture, so the picture has to be set first.
  image.SetNativeSize();
  return image;
}

}  // namespace baselib
