#include "engine/render/typeface.h"

#include <deque>

#include "engine/assets/assets.h"

namespace engine {
namespace {

/// Fonts that go by other names besides their file's, which the packaged folder holds once: "other.ttc: file.ttc".
constexpr std::string_view ALIASES = "fonts/aliases.yaml";

struct Known {
  std::string name;
  std::string path;
};

std::deque<Known>& KnownFaces() {
  static std::deque<Known> faces{{}};
  return faces;
}

/// The file under "fonts/" that a name stands for, or none.
std::optional<std::string> FileOf(std::string_view fileName) {
  std::string path = "fonts/" + std::string(fileName);
  if (Assets::Exists(path)) return path;
  if (!Assets::Exists(ALIASES)) return std::nullopt;
  const Node* file = Assets::ReadYaml(ALIASES)->Find(fileName);
  if (!file || !Assets::Exists("fonts/" + file->Text())) return std::nullopt;
  return "fonts/" + file->Text();
}

}  // namespace

Typeface Typeface::Find(std::string_view fileName) {
  Typeface found;
  std::optional<std::string> path = FileOf(fileName);
  if (!path) return found;
  // Each name stays a typeface of its own, though several may share a file.
  std::deque<Known>& faces = KnownFaces();
  found.m_index = std::ranges::find(faces, fileName, &Known::name) - faces.begin();
  if (found.m_index == faces.size()) faces.push_back({std::string(fileName), std::move(*path)});
  return found;
}

Typeface Typeface::FromNode(const Node& node) {
  if (node.IsNull()) return {};
  const Typeface found = Find(node.Text());
  if (!found) node.Fail("unknown font '" + node.Text() + "'");
  return found;
}

const std::string& Typeface::Path() const { return KnownFaces()[m_index].path; }

}  // namespace engine
