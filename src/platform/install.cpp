/*
 * One call hands the three component types to the engine's registry.
 */
#include "platform/install.h"

#include "platform/dialogs/chinese_caption.h"
#include "platform/dialogs/video_card.h"

namespace platform {

void InstallPlatform() { RegisterComponents<ChineseCaption, Dialog, VideoCard>(); }

}  // namespace platform
