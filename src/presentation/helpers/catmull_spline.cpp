/*
 * Turns child objects into lines of points along a smooth curve, one line per segment, with each
 * segment shaped by four neighbouring children.
 */
#include "presentation/helpers/catmull_spline.h"

#include "presentation/helpers/catmull_rom.h"

namespace presentation {

void CatmullSpline::Describe(Fields<CatmullSpline>& fields) {
  fields.Optional("isLooping", &CatmullSpline::m_isLooping);
  fields.Optional("resolution", &CatmullSpline::m_resolution);
}

std::vector<std::vector<Vec3>> CatmullSpline::Trace() {
  const int count = Owner().ChildCount();
  // Only a change in the number of children refreshes the list and the names; their positions are
  // read anew in each trace.
  if (std::ssize(m_points) != count) {
    m_points.assign(Owner().Children().begin(), Owner().Children().end());
    for (int index = 0; index < count; ++index) m_points[index]->name = fmt::format("Point: {}", index + 1);
  }
  std::vector<std::vector<Vec3>> segments;
  if (count < 2 || m_resolution <= 0) return segments;
  for (int first = 0; first < count; ++first) {
    // Of 5 children without looping, only 1 and 2 begin segments, since each needs one child
    // before it and two after. With looping all 5 do.
    if (m_isLooping || (first > 0 && first < count - 2)) segments.push_back(TraceSegment(first));
  }
  return segments;
}

std::vector<Vec3> CatmullSpline::TraceSegment(int first) const {
  const int count = static_cast<int>(m_points.size());
  // Adding count keeps the index from going negative: for first 0 and offset -1 of 5, it gives 4.
  const auto point = [&](int offset) { return m_points[(first + offset + count) % count]->Position(); };
  std::vector<Vec3> line;
  // A resolution of 0.25 gives 4 steps and so 5 points, both ends included.
  const auto stepCount = static_cast<int>(1 / m_resolution);
  for (int step = 0; step <= stepCount; ++step) {
    const float t = m_resolution * static_cast<float>(step);
    line.push_back(CatmullRom::GetCatmullRomPosition(t, point(-1), point(0), point(1), point(2)));
  }
  return line;
}

}  // namespace presentation
