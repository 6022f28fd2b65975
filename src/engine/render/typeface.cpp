#include "engine/render/typeface.h"

#include <deque>

#include "engine/assets/assets.h"

namespace engine {
namespace {

std::deque<std::string>& KnownPaths() {
  static std::deque<std::string> paths{""};
  return paths;
}

}  // namespace

Typeface Typeface::Find(std::string_view fileName) {
  const std::string path = "fonts/" + std::string(fileName);
  Typeface found;
  if (!Assets::Exists(path)) return found;
  std::deque<std::string>& paths = KnownPaths();
  found.m_index = std::ranges::find(paths, path) - paths.begin();
  if (found.m_index == paths.size()) paths.push_back(path);
  return found;
}

Typeface Typeface::FromNode(const Node& node) {
  if (node.IsNull()) return {};
  const Typeface found = Find(node.Text());
  if (!found) node.Fail("unknown font '" + node.Text() + "'");
  return found;
}

const std::string& Typeface::Path() const { return KnownPaths()[m_index]; }

}  // namespace engine
