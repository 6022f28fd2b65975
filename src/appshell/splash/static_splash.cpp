/*
 * Puts a launch picture on a quad before a dedicated camera and later fades it away. Show stores
 * the folder and adds the component, whose Created builds the camera and quad and gets the picture
 * through LoadPicture and Fetch, from a URL or a plain file. Hide needs an earlier Show; it starts
 * the fade and drops the static reference. A picture that cannot be loaded leaves a quad in the
 * plain colour.
 */
#include "appshell/splash/static_splash.h"

#include <chrono>

#include "engine/net/web_request.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/tween/tween.h"

namespace appshell {
namespace {

constexpr Vec3 FAR_AWAY{1000, 1000, 1000};
constexpr float SPLASH_CAMERA_DEPTH = 99;
constexpr std::chrono::seconds URL_LOAD_LIMIT{3};
constexpr const char* SHADER = "OVShader/Color";
/// What shows where the picture is missing: the cream of the game's panels.
constexpr Color PLAIN = Color::FromHex(0xfff3d6);

std::optional<Bitmap> Fetch(const std::string& path) {
  if (path.find("://") != std::string::npos) {
    WebRequest request({.url = path, .timeout = URL_LOAD_LIMIT}, WebRequest::Scope::WebAndFiles);
    request.Send();
    // A request unfinished after three seconds counts as a missing picture, just like a failed
    // one.
    if (!request.WaitFor(URL_LOAD_LIMIT) || request.Failed()) return std::nullopt;
    return Bitmap::Decode(request.Body());
  }
  if (!IsFile(path)) return std::nullopt;
  try {
    return Bitmap::Decode(ReadFile(path));
  } catch (const std::system_error& error) {
    Log::Warning("Could not read the splash {}: {}", path, error.what());
    return std::nullopt;
  }
}

}  // namespace

void StaticSplash::Show(const std::string& splashPath) {
  if (sLastStaticSplash) {
    Log::Error("仅能存在一个静态Splash!");
    return;
  }
  // Stored before the component is created, because Created reads it through LoadPicture.
  sLastSplashPath = splashPath;
  sLastStaticSplash = Object::Create(OBJECT_NAME).AddComponent<StaticSplash>();
}

void StaticSplash::Hide() {
  if (!sLastStaticSplash) {
    Log::Error("需要先调用StaticSplash.Show");
    return;
  }
  sLastStaticSplash->FadeOut();
  sLastStaticSplash = nullptr;
}

void StaticSplash::Created() {
  Owner().KeepAcrossLoads();
  Owner().SetPosition(FAR_AWAY);
  Camera& camera = Owner().AddComponent<Camera>();
  // Keeps what the other cameras have drawn, so the scene shows through while the quad fades.
  camera.clear = ClearMode::Keep;
  camera.depth = SPLASH_CAMERA_DEPTH;
  camera.isMain = false;

  Object& quad = Object::Create(QUAD_NAME, Owner());
  quad.SetLocalPosition({0, 0, 1});
  Mesh& mesh = quad.AddComponent<Mesh>();
  mesh.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  mesh.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh.material = Material::WithShader(SHADER);
  mesh.material->color = PLAIN;
  mSplashQuad = quad;

  // Measured at distance 1, where the quad sits; the quad is one unit wide and high, so its scale
  // is its size.
  const Vec2 view = camera.ViewSizeAt(1);
  m_picture = LoadPicture();
  if (!m_picture) {
    quad.SetLocalScale({view.x, view.y, 1});
    return;
  }
  mesh.picture = engine::Picture(m_picture);
  // Covers the whole view at the picture's own shape, cut at the two edges that overflow.
  const Vec2 picture = m_picture->Size();
  // The larger ratio wins: for a view of 1.6 by 1 and a picture of 1000 by 1000, 0.0016 beats
  // 0.001, and the quad becomes 1.6 by 1.6, losing 0.3 at top and bottom.
  const float scale = std::max(view.y / picture.y, view.x / picture.x);
  quad.SetLocalScale({picture.x * scale, picture.y * scale, 1});
}

std::shared_ptr<Texture> StaticSplash::LoadPicture() {
  const char* file = Screen::Width() > Screen::Height() ? LANDSCAPE_FILE : PORTRAIT_FILE;
  const std::string path = (Folders::Packaged() / (sLastSplashPath + "/" + file + ".png")).string();
  std::optional<Bitmap> pixels = Fetch(path);
  if (!pixels) return nullptr;
  return std::make_shared<Texture>(std::move(*pixels));
}

void StaticSplash::FadeOut() {
  const Ref<Mesh> mesh = mSplashQuad->GetComponent<Mesh>();
  const Material& material = mesh->OwnMaterial();
  Tween::Value(Owner(), material->color.a, 0, FADE_TIME, [material](float alpha) { material->color.a = alpha; })
      .Delay(FADE_DELAY)
      .Then(this, [this] {
        m_picture.reset();
        Owner().Destroy();
      });
}

}  // namespace appshell
