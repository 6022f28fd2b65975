/*
 * Parses the two small languages of SVG attributes, path data and transform lists, and builds the
 * matrices they need. PathReader flattens commands into contours of points while it tracks the
 * pen, the origin for relative coordinates and the last control point. ParseTransform multiplies
 * named matrices in the order written.
 */
#include "bake/art/svg_syntax.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "bake/art/scanner.h"

namespace bake {
namespace {

// Needs a start point in the list already. Centre and chord are measured from that start. Zero
// radii or equal ends leave just the end point, a straight line.
void AddArc(std::vector<Point>& points, Point radii, float degrees, bool large, bool sweep, Point end) {
  const Point start = points.back();
  if (radii.x != 0 && radii.y != 0 && start != end) {
    // The work is done where the ellipse is a circle, of radius 1 unless that is too small to span the ends.
    const glm::mat2 fromCircle(Rotation(degrees) * Scaling(glm::abs(radii)));
    const Point halfChord = glm::inverse(fromCircle) * (end - start) / 2.0f;
    const float half = glm::length(halfChord);
    // Radii too small for the chord are enlarged, which also keeps the square root below from
    // going negative: radii of 5 with ends 20 apart give half 2, so the arc becomes a half circle
    // of radius 10.
    const float radius = std::max(1.0f, half);
    const float side = large == sweep ? -1 : 1;
    // The centre lies on the chord's perpendicular bisector. Radii of 5 and a chord of 6 give half
    // 0.6, so it is 0.8 from the chord, on the side that the two flags choose.
    const Point center =
        halfChord + Point(-halfChord.y, halfChord.x) / half * side * std::sqrt(radius * radius - half * half);
    const float smallTurn = 2 * std::asin(half / radius);
    const float turn = large ? glm::two_pi<float>() - smallTurn : smallTurn;
    const float first = std::atan2(-center.y, -center.x);
    const float circle = static_cast<float>(CircleSegments(radius * std::max(std::abs(radii.x), std::abs(radii.y))));
    // The arc gets its share of a full circle's segments, and at least two, so that one point lies
    // between the ends.
    const int segments = 2 + static_cast<int>(circle * turn / glm::two_pi<float>());
    for (int i = 1; i < segments; ++i) {
      const float angle = first + (sweep ? turn : -turn) * static_cast<float>(i) / static_cast<float>(segments);
      points.push_back(start + fromCircle * (center + radius * Point(std::cos(angle), std::sin(angle))));
    }
  }
  // The exact end is stored instead of a computed one, so rounding errors do not build up along
  // the path.
  points.push_back(end);
}

/// Follows a path's commands with a pen.
class PathReader {
 public:
  explicit PathReader(std::string_view text) : m_scanner(text) {}

  // Numbers without a letter repeat the last command, except that after M they draw lines: "M0 0
  // 10 0" is a move and a line.
  Contours Read() {
    char command = 0;
    while (!m_scanner.AtEnd()) {
      if (!m_scanner.AtNumber()) {
        command = m_scanner.Character();
      } else if (command == 'M' || command == 'm') {
        command = command == 'M' ? 'L' : 'l';
      } else if (command == 'Z' || command == 'z') {
        // Z takes no numbers, so repeating it here would never move the scanner on.
        throw std::invalid_argument("a number follows Z");
      }
      m_origin = std::islower(static_cast<unsigned char>(command)) ? m_pen : Point(0);
      Follow(static_cast<char>(std::toupper(static_cast<unsigned char>(command))));
    }
    return std::move(m_contours);
  }

 private:
  Point NextPoint() {
    // Read in its own statement because the order in which function arguments are evaluated is not
    // fixed.
    const float x = m_scanner.Number();
    return m_origin + Point(x, m_scanner.Number());
  }

  void Follow(char command) {
    if (command == 'M') {
      m_contours.push_back({{NextPoint()}});
    } else if (m_contours.empty()) {
      throw std::invalid_argument("a path starts with M");
    } else if (command == 'Z') {
      m_contours.back().closed = true;
    } else {
      // Drawing on after Z starts a new contour at the point where the closed one began.
      if (m_contours.back().closed) m_contours.push_back({{m_pen}});
      Draw(command, m_contours.back().points);
    }
    const Contour& contour = m_contours.back();
    m_pen = contour.closed ? contour.points.front() : contour.points.back();
    // Set last, so that Reflected sees the command before the current one, in upper case whether
    // or not it was relative.
    m_previous = command;
  }

  /// The first control point of a curve that carries on smoothly from one of the given kinds.
  Point Reflected(std::string_view kinds) const {
    // With the pen at (10, 0) and the control at (8, 3) this gives (12, -3).
    return kinds.find(m_previous) == std::string_view::npos ? m_pen : 2.0f * m_pen - m_control;
  }

  void Draw(char command, std::vector<Point>& points) {
    if (command == 'L') {
      points.push_back(NextPoint());
    } else if (command == 'H') {
      points.emplace_back(m_origin.x + m_scanner.Number(), m_pen.y);
    } else if (command == 'V') {
      points.emplace_back(m_pen.x, m_origin.y + m_scanner.Number());
    } else if (command == 'C' || command == 'S') {
      const Point first = command == 'C' ? NextPoint() : Reflected("CS");
      m_control = NextPoint();
      AddCubic(points, first, m_control, NextPoint());
    } else if (command == 'Q' || command == 'T') {
      // T stores its mirrored point too, so a run of Ts keeps mirroring.
      m_control = command == 'Q' ? NextPoint() : Reflected("QT");
      AddQuadratic(points, m_control, NextPoint());
    } else if (command == 'A') {
      // Braces fix the reading order from left to right.
      const Point radii{m_scanner.Number(), m_scanner.Number()};
      const float degrees = m_scanner.Number();
      const bool large = m_scanner.Character() == '1';
      const bool sweep = m_scanner.Character() == '1';
      AddArc(points, radii, degrees, large, sweep, NextPoint());
    } else {
      throw std::invalid_argument(fmt::format("unknown path command '{}'", command));
    }
  }

  Scanner m_scanner;
  Contours m_contours;
  Point m_pen{};
  Point m_origin{};
  Point m_control{};
  char m_previous = 0;
};

// glm takes matrices column by column, so an offset goes in the last three numbers.
glm::mat3 NamedTransform(std::string_view name, const std::vector<float>& n) {
  const std::size_t count = n.size();
  if (name == "translate" && (count == 1 || count == 2)) return Translation({n[0], count == 2 ? n[1] : 0});
  if (name == "scale" && (count == 1 || count == 2)) return Scaling({n[0], n.back()});
  if (name == "rotate" && count == 1) return Rotation(n[0]);
  if (name == "rotate" && count == 3) return Translation({n[1], n[2]}) * Rotation(n[0]) * Translation({-n[1], -n[2]});
  if (name == "skewX" && count == 1) return {1, 0, 0, std::tan(glm::radians(n[0])), 1, 0, 0, 0, 1};
  if (name == "skewY" && count == 1) return {1, std::tan(glm::radians(n[0])), 0, 0, 1, 0, 0, 0, 1};
  if (name == "matrix" && count == 6) return {n[0], n[1], 0, n[2], n[3], 0, n[4], n[5], 1};
  throw std::invalid_argument(fmt::format("no transform \"{}\" takes {} numbers", name, count));
}

}  // namespace

Contours ParsePath(std::string_view text) { return PathReader(text).Read(); }

glm::mat3 ParseTransform(std::string_view text) {
  glm::mat3 transform(1);
  for (Scanner scanner(text); !scanner.AtEnd(); scanner.Expect(')')) {
    const std::string_view name = scanner.Word();
    scanner.Expect('(');
    // The last transform listed acts on a point first: "scale(2) translate(3 0)" takes 0 to 6.
    transform *= NamedTransform(name, scanner.Numbers());
  }
  return transform;
}

glm::mat3 Translation(Point offset) { return {1, 0, 0, 0, 1, 0, offset.x, offset.y, 1}; }

// Positive angles turn x towards y, which is clockwise where y points down: 90 degrees takes (1,
// 0) to (0, 1).
glm::mat3 Rotation(float degrees) {
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

glm::mat3 Scaling(Point factors) { return {factors.x, 0, 0, 0, factors.y, 0, 0, 0, 1}; }

}  // namespace bake
