/*
 * Loads materials and hands them out as handles on shared settings. A name goes through Find,
 * which reads its file once and keeps the result in a static map, while settings written in place
 * make a separate material at each reading. A change through one handle therefore shows in all its
 * copies, and Copy is how to change one user alone.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/render/gl/shader.h"

namespace engine {
namespace {

// An absent key leaves the value as it was, so the defaults in Settings hold.
template <class T>
void ReadKey(const Node& node, std::string_view key, T& value) {
  if (const Node* given = node.Find(key)) LoadInto(value, *given);
}

Material ReadSettings(const Node& node) {
  node.AllowKeys({"shader", "floats", "color", "picture", "offset", "blend"});
  // Starting from the default shader means that a node without a "shader" key still has one.
  Material material = Material::WithShader();
  if (const Node* name = node.Find("shader")) {
    // Looked up here and not through WithShader, so that an unknown name is reported at its place
    // in the file.
    material->shader = Shader::Find(name->Text());
    if (!material->shader) name->Fail("unknown shader '" + name->Text() + "'");
  }
  ReadKey(node, "floats", material->floats);
  ReadKey(node, "color", material->color);
  ReadKey(node, "picture", material->picture);
  ReadKey(node, "offset", material->offset);
  ReadKey(node, "blend", material->blend);
  return material;
}

}  // namespace

Material Material::WithShader(std::string_view shader) {
  Material material;
  material.m_settings = std::make_shared<Settings>(Settings{.shader = &Shader::Named(shader)});
  return material;
}

Material Material::Find(std::string_view name) {
  static std::map<std::string, Material, std::less<>> shared;
  if (const auto known = shared.find(name); known != shared.end()) return known->second;
  const std::string path = "data/materials/" + std::string(name) + ".yaml";
  // A missing file is not remembered, so a later call for the same name looks for it again.
  if (!Assets::Exists(path)) return {};
  const Material material = ReadSettings(*Assets::ReadYaml(path));
  // The file has no key for the name; it is set here, and the next line uses it as the map's key.
  material->name = name;
  return shared[material->name] = material;
}

Material Material::FromNode(const Node& node) {
  if (node.IsNull()) return {};
  if (node.IsMap()) return ReadSettings(node);
  Material found = Find(node.Text());
  if (!found) node.Fail("unknown material '" + node.Text() + "'");
  return found;
}

Material::Settings* Material::operator->() const {
  if (!m_settings) throw std::logic_error("Used an empty material");
  return m_settings.get();
}

Material Material::Copy() const {
  if (!m_settings) return WithShader();
  Material copy;
  // Copies the settings by value, name included, but both materials point to the same Shader.
  copy.m_settings = std::make_shared<Settings>(*m_settings);
  return copy;
}

float Material::Float(std::string_view name) const {
  if (!m_settings) return 0;
  const auto found = m_settings->floats.find(name);
  return found == m_settings->floats.end() ? 0 : found->second;
}

// Const because the handle itself stays the same; the shared settings do change. Unlike Float,
// which reads 0 from an empty material, this throws on one.
void Material::SetFloat(std::string_view name, float value) const { (*this)->floats[std::string(name)] = value; }

}  // namespace engine
