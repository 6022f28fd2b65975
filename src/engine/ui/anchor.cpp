/*
 * Turns what a scene writes for an alignment or an anchor into shares of a rectangle, with y
 * growing upwards. An anchor first tries the forms that only it knows, a longer list or the name
 * of a span, and leaves everything else to Alignment, which also reports the names that neither
 * knows.
 */
#include "engine/ui/anchor.h"

#include <map>
#include <string>

#include "engine/assets/fields.h"

namespace engine {

Alignment Alignment::FromNode(const Node& node) {
  static const std::map<std::string, Vec2> points = {
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
  };
  if (node.IsList()) return {LoadValue<Vec2>(node)};
  const auto found = points.find(node.Text());
  if (found == points.end()) node.Fail("unknown anchor or alignment '" + node.Text() + "'");
  return {found->second};
}

Anchor Anchor::FromNode(const Node& node) {
  static const std::map<std::string, Rect> spans = {
      {"stretch", {{0, 0}, {1, 1}}},       {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
      {"top-stretch", {{0, 1}, {1, 1}}},   {"bottom-stretch", {{0, 0}, {1, 0}}},  {"left-stretch", {{0, 0}, {0, 1}}},
      {"right-stretch", {{1, 0}, {1, 1}}},
  };
  // A list of two falls through to Alignment and becomes a point: [0.5, 1] gives a span that
  // starts and ends at (0.5, 1).
  if (node.IsList() && node.Items().size() > 2) return {LoadValue<Rect>(node), true};
  if (node.IsScalar() && spans.contains(node.Text())) return {spans.at(node.Text()), true};
  const Vec2 point = Alignment::FromNode(node).share;
  return {{point, point}, true};
}

}  // namespace engine
