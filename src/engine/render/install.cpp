#include "engine/render/install.h"

#include "engine/base/loop.h"
#include "engine/render/camera.h"
#include "engine/render/ground/clearing.h"
#include "engine/render/ground/land.h"
#include "engine/render/ground/pond.h"
#include "engine/render/ground/scatter.h"
#include "engine/render/ground/sea.h"
#include "engine/render/ground/trail.h"
#include "engine/render/line.h"
#include "engine/render/mesh.h"
#include "engine/render/outline.h"
#include "engine/render/render_group.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"

namespace engine {

void InstallRender() {
  RegisterComponents<Camera, Line, Mesh, Outline, RenderGroup, Sprite, WorldText>();
  RegisterComponents<Clearing, Land, Patch, Pond, Scatter, Sea, Trail>();
  Loop::Add(Phase::Present, Renderer::NoticeVisibility);
  // A scene that replaces the others is loaded behind a cover; one opened on top may fade in over what is in view.
  Scenes::OnLoaded.Add([](Scene&, LoadMode mode) {
    if (mode == LoadMode::Single) Rendering::PrepareNextFrame();
  });
}

}  // namespace engine
