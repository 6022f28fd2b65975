#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/node.h"
#include "engine/render/picture.h"

namespace engine {

class Shader;

/// How new pixels meet those already drawn.
enum class Blend { Alpha, Additive, Replace };

/// A shader with its named floats, a colour and a texture offset. It is a handle: its copies share one material, and
/// Copy makes another. Scenes write the name of "data/materials/<name>.yaml", which is then shared for the whole run,
/// or the same keys in place: `{shader: Sprites/Grey, floats: {_EffectAmount: 1}, color:, picture:, offset:, blend:}`.
/// An empty material tests false and draws plainly; setting anything on it throws.
class Material {
 public:
  static constexpr std::string_view DEFAULT_SHADER = "Sprites/Default";
  using Floats = std::map<std::string, float, std::less<>>;

  /// What a material holds.
  struct Settings {
    std::string name;
    const Shader* shader = nullptr;
    Floats floats;
    /// Multiplies whatever is drawn.
    Color color;
    /// For a line or mesh that has no picture of its own.
    Picture picture;
    /// Shifts the picture of a sprite, line or mesh, which then repeats; 1 is its whole size.
    Vec2 offset{0};
    Blend blend = Blend::Alpha;
  };

  /// A new material with "shaders/<name>.frag". Throws when there is no such shader.
  static Material WithShader(std::string_view shader = DEFAULT_SHADER);
  /// Empty when there is no such file.
  static Material Find(std::string_view name);
  static Material FromNode(const Node& node);

  explicit operator bool() const { return m_settings != nullptr; }
  bool operator==(const Material&) const = default;
  /// Its settings, to read or change: `material->color.a = 0.5f`.
  Settings* operator->() const;

  /// A separate material with the same settings; of an empty one, a default material.
  Material Copy() const;

  /// 0 for a float never set.
  float Float(std::string_view name) const;
  void SetFloat(std::string_view name, float value) const;

 private:
  std::shared_ptr<Settings> m_settings;
};

}  // namespace engine
