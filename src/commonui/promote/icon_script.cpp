/*
 * Cross-fades an icon between pictures supplied by a lookup. Update gathers frame time in t and
 * calls ChangeTexture once it passes INTERVAL; that makes the last target the base picture and
 * lays the new one over it. From then on p drives the overlay's opacity. SetAction has to run
 * first, since without a lookup no change happens.
 */
#include "commonui/promote/icon_script.h"

#include "engine/ui/image.h"
#include "engine/ui/texture_image.h"

namespace commonui {

void IconScript::Describe(Fields<IconScript>& fields) { fields.Optional("newIcon", &IconScript::newIcon); }

Ref<TextureImage> IconScript::RawImage() {
  if (!_rawImage) _rawImage = GetComponent<TextureImage>();
  return _rawImage;
}

void IconScript::SetAction(std::function<std::optional<DisplayModel>()> action, std::shared_ptr<Texture> defaultIcon) {
  mGetTextureAction = std::move(action);
  _defaultIcon = std::move(defaultIcon);
  if (const Ref<TextureImage> image = RawImage()) image->texture = _defaultIcon;
}

void IconScript::OnClicked() {
  if (mGetTextureAction) mGetTextureAction();
}

void IconScript::Update() {
  if (t > INTERVAL) {
    // Reset before the lookup is asked, so an answer without a usable icon is followed by another
    // full wait.
    t = 0;
    ChangeTexture();
  }
  // p doubles as the opacity: 0.4 s into the fade gives 0.4, and after 1 s the clamp holds it at
  // 1.
  if (m_fadeImage) m_fadeImage->color.a = std::clamp(p, 0.0f, 1.0f);
  if (targetTex && !targetTex->name.empty()) p += Time::Delta();
  t += Time::Delta();
}

void IconScript::ChangeTexture() {
  if (!mGetTextureAction) return;
  const std::optional<DisplayModel> model = mGetTextureAction();
  if (!model || !model->icon || model->icon->name.empty()) return;
  const Ref<TextureImage> image = RawImage();
  if (!image) return;
  // The icon faded from is let go: the default goes back to its owner, a handed-over one is freed.
  mainTex.reset();
  p = 0;
  // On the first change there is no target yet, so the fade starts from the picture already shown.
  mainTex = targetTex ? targetTex : image->texture;
  targetTex = model->icon;
  if (!m_fadeImage) {
    Object& fade = Object::Create("Fade", Owner());
    m_fadeImage = fade.AddComponent<TextureImage>();
    m_fadeImage->catchesPointer = false;
    m_fadeImage->GetRect().FillParent();
  }
  image->texture = mainTex;
  m_fadeImage->texture = targetTex;
  m_fadeImage->color.a = 0;
  if (newIcon) newIcon->Owner().SetActive(model->isNew);
}

}  // namespace commonui
