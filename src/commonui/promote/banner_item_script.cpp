/*
 * Fills one banner from a display model: the object's button, added if missing, gets the store
 * link through TableItemScript, and the texture image gets the banner picture.
 */
#include "commonui/promote/banner_item_script.h"

#include "commonui/promote/display_model.h"
#include "commonui/promote/table_item_script.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_image.h"

namespace commonui {

void BannerItemScript::Setup(const DisplayModel& dm, int /*index*/) {
  TableItemScript::BindStoreLink(Owner(), Owner().GetOrAddComponent<Button>().OnClick, dm);
  // Looked up once and kept; without a TextureImage the link is still bound.
  if (!_rawImage) _rawImage = GetComponent<TextureImage>();
  if (_rawImage) _rawImage->texture = dm.banner;
}

}  // namespace commonui
