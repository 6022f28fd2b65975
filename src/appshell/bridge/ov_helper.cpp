/*
 * Most helpers here are conversions or single queries, but the click times, the waiting debug
 * lines and the file list are static and shared by all callers. The hit-test overloads end in
 * HitTest, which casts a ray and compares what it meets with the wanted object. The typed
 * dictionary readers walk their path through ReadDictObjectByKeys. Debug boxes are queued as edges
 * and become quads only when the overlay is drawn.
 */
#include "appshell/bridge/ov_helper.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "baselib/text/parse_number.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/base/wall_clock.h"
#include "engine/net/web_request.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/storage/file.h"

namespace appshell {
namespace {

constexpr std::chrono::seconds URL_READ_LIMIT{10};
constexpr float BASE_DPI = 160;
constexpr std::string_view META_SUFFIX = ".meta";
/// Of a debug line, in pixels.
constexpr float DEBUG_LINE_WIDTH = 2;

float NumberOr0(std::string_view text) { return baselib::ParseNumber<float>(text).value_or(0); }

/// The text between two positions, both clipped to the text; empty when they cross.
std::string_view Between(std::string_view text, std::size_t from, std::size_t to) {
  // substr throws for a start past the end, and to - from would wrap round if the two crossed.
  from = std::min(from, text.size());
  to = std::min(to, text.size());
  return from < to ? text.substr(from, to - from) : std::string_view();
}

// Compares identity: the hit must refer to this very instance.
bool BelongsTo(const Hit& hit, const Object& go) { return hit.object && hit.object.Get() == &go; }

// Without rayCastAll an object behind another one fails the test, and hitInfo then describes the
// one in front. With rayCastAll a miss leaves hitInfo empty.
bool HitTest(const Ray& ray, const Object& go, Hit& hitInfo, bool rayCastAll) {
  hitInfo = {};
  if (!rayCastAll) {
    const std::optional<Hit> nearest = Physics::CastRay(ray);
    if (!nearest) return false;
    hitInfo = *nearest;
    return BelongsTo(hitInfo, go);
  }
  for (const Hit& hit : Physics::CastRayAll(ray)) {
    if (BelongsTo(hit, go)) {
      hitInfo = hit;
      return true;
    }
  }
  return false;
}

Ray TowardsWorldPoint(const Camera& camera, Vec3 worldPoint) {
  const Vec3 origin = camera.Owner().Position();
  const Vec3 way = worldPoint - origin;
  // A point at the camera's own position gives a zero vector, which has no direction, so the ray
  // goes straight ahead.
  return {origin, glm::length(way) > 0 ? Normalized(way) : camera.Owner().Forward()};
}

}  // namespace

std::string OVHelper::ReadFileAllText(const std::string& fullPath, baselib::TextEncoding encoding) {
  if (fullPath.find("://") != std::string::npos) {
    WebRequest request({.url = fullPath, .timeout = URL_READ_LIMIT}, WebRequest::Scope::WebAndFiles);
    request.Send();
    if (!request.WaitFor(URL_READ_LIMIT)) return "";
    return baselib::DecodeText(request.Body(), encoding);
  }
  if (IsFile(fullPath)) {
    // Being a file does not mean that it can be read, so a failed read is logged and also ends as
    // empty text.
    try {
      return baselib::DecodeText(ReadFile(fullPath), encoding);
    } catch (const std::system_error& error) {
      Log::Error("Could not read {}: {}", fullPath, error.what());
      return "";
    }
  }
  Log::Error("File not exist at: {}", fullPath);
  return "";
}

std::string OVHelper::GetSystemYMDHMS() {
  const auto [year, month, day, hour, minute, second] = WallClock::Now().ToCalendar();
  // Zero padding gives each field a fixed width, month 3 being written 03, so the stamps sort by
  // time and GetSystemYMD can cut off the first eight characters.
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", year, month, day, hour, minute, second);
}

std::string OVHelper::GetSystemYMD() { return GetSystemYMDHMS().substr(0, 8); }

int OVHelper::RandomInt(int count) { return Random::Game().Range(0, count); }

bool OVHelper::CanClick(const std::string& key, float t) { return CanClick(s_canClickLastTimeMap, key, t); }

bool OVHelper::CanClick(std::map<std::string, double>& lastTimes, const std::string& key, float t) {
  const double now = Time::RealNow();
  const auto last = lastTimes.find(key);
  // With t = 0.5 and a click accepted at 10.0, one at 10.5 is refused and one at 10.6 passes. A
  // key not yet in the map passes at once.
  if (last != lastTimes.end() && now - last->second <= t) return false;
  lastTimes[key] = now;
  return true;
}

Vec2 OVHelper::ParsePositionString(const std::string& str) {
  const std::size_t comma = str.find(',');
  if (comma == std::string::npos || comma == 0) return Vec2(0);
  const std::string_view text = str;
  // In "{12,34}" the comma is at 3, so x is read from 1 up to 3 and y from 4 up to 6, which leaves
  // out both brackets.
  return {NumberOr0(Between(text, 1, comma)), NumberOr0(Between(text, comma + 1, text.size() - 1))};
}

Vec2 OVHelper::ParseVector2String(const std::string& str) {
  const std::string_view text = str;
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return Vec2(0);
  // Starting two past the comma skips the blank: in "(1.0, 2.0)" the comma is at 4 and y is read
  // from 6 up to 9. Text without that blank would lose the first character of y.
  return {NumberOr0(Between(text, 1, comma)), NumberOr0(Between(text, comma + 2, text.size() - 1))};
}

Vec3 OVHelper::ParseVector3String(const std::string& str) {
  const std::string_view text = str;
  const std::size_t first = text.find(',');
  if (first == std::string_view::npos) return Vec3(0);
  const std::size_t second = text.find(',', first + 1);
  // With a single comma only x is read, so "(5, 6)" gives (5, 0, 0).
  if (second == std::string_view::npos) return Vec3(NumberOr0(Between(text, 1, first)), 0, 0);
  return {NumberOr0(Between(text, 1, first)), NumberOr0(Between(text, first + 2, second)),
          NumberOr0(Between(text, second + 2, text.size() - 1))};
}

// At 320 dpi the factor is 2, so 10 dp become 20 pixels.
float OVHelper::Dp2Pixel(float dp) { return Screen::Dpi() == 0 ? dp : dp * (Screen::Dpi() / BASE_DPI); }

// The inverse of Dp2Pixel: at 320 dpi 20 pixels become 10 dp. Here the test for 0 also prevents a
// division by it.
float OVHelper::Pixel2Dp(float pixel) { return Screen::Dpi() == 0 ? pixel : pixel * (BASE_DPI / Screen::Dpi()); }

bool OVHelper::ScreenPointRaycastClosestPoint(Vec2 screenPt, Hit& hitInfo, LayerMask layerMask, float distance,
                                              const Camera* camera) {
  hitInfo = {};
  const Ref<Camera> main = Camera::Main();
  if (!camera) camera = main.Get();
  if (!camera) return false;
  const std::vector<Hit> hits = Physics::CastRayAll(camera->ScreenToRay(screenPt), distance, {.layers = layerMask});
  if (hits.empty()) return false;
  const Hit* nearest = &hits.front();
  for (const Hit& hit : hits) {
    // All hits are compared, so the result does not depend on their order; of equally near ones
    // the first stays.
    if (hit.distance < nearest->distance) nearest = &hit;
  }
  hitInfo = *nearest;
  return true;
}

bool OVHelper::IsScreenPointHitObject(Vec2 screenPt, const Object& go, const Camera* camera, Hit& hitInfo,
                                      bool rayCastAll) {
  // Cleared here as well, because a missing camera returns before HitTest could do it.
  hitInfo = {};
  if (!camera) return false;
  return HitTest(camera->ScreenToRay(screenPt), go, hitInfo, rayCastAll);
}

bool OVHelper::IsScreenPointHitObject(Vec2 screenPt, const Object& go, const Camera* camera, bool rayCastAll) {
  Hit discarded;
  return IsScreenPointHitObject(screenPt, go, camera, discarded, rayCastAll);
}

bool OVHelper::IsScreenPointHitObject(Vec2 screenPt, const Object& go, bool rayCastAll) {
  // Without a main camera this hands on null, which the full overload answers with false.
  return IsScreenPointHitObject(screenPt, go, Camera::Main().Get(), rayCastAll);
}

bool OVHelper::IsScreenPointHitObject(Vec2 screenPt, const Object& go, Hit& hitInfo, bool rayCastAll) {
  return IsScreenPointHitObject(screenPt, go, Camera::Main().Get(), hitInfo, rayCastAll);
}

bool OVHelper::IsWorldPointHitObject(Vec3 worldPoint, const Object& go, const Camera* camera, Hit& hitInfo,
                                     bool rayCastAll) {
  hitInfo = {};
  if (!camera) return false;
  // The point gives only the direction. No distance goes with the ray, so an object beyond the
  // point can count too.
  return HitTest(TowardsWorldPoint(*camera, worldPoint), go, hitInfo, rayCastAll);
}

bool OVHelper::IsWorldPointHitObject(Vec3 worldPoint, const Object& go, const Camera* camera, bool rayCastAll) {
  Hit discarded;
  return IsWorldPointHitObject(worldPoint, go, camera, discarded, rayCastAll);
}

bool OVHelper::IsWorldPointHitObject(Vec3 worldPoint, const Object& go, bool rayCastAll) {
  return IsWorldPointHitObject(worldPoint, go, Camera::Main().Get(), rayCastAll);
}

bool OVHelper::IsWorldPointHitObject(Vec3 worldPoint, const Object& go, Hit& hitInfo, bool rayCastAll) {
  return IsWorldPointHitObject(worldPoint, go, Camera::Main().Get(), hitInfo, rayCastAll);
}

char* OVHelper::CreateAnsi(const std::string& str) {
  // The memory must come from malloc to match the free in ReleaseAnsi. The extra byte holds the
  // closing zero, so "abc" takes 4 bytes.
  char* memory = static_cast<char*>(std::malloc(str.size() + 1));
  std::memcpy(memory, str.c_str(), str.size() + 1);
  return memory;
}

// Takes pointers from CreateAnsi; null is allowed, since free ignores it.
void OVHelper::ReleaseAnsi(char* ptr) { std::free(ptr); }

// Copies up to the first zero byte and leaves the memory to its owner. Null gives empty text.
std::string OVHelper::AnsiToStr(const char* ptr) { return ptr ? std::string(ptr) : std::string(); }

OVHelper::Edges OVHelper::BoundsEdges(const Bounds& bounds) {
  const Vec3 c = bounds.Center();
  const Vec3 e = bounds.Size() * 0.5f;
  // Each argument is -1 or 1 and picks a side of the centre: for a box of size 4 around the
  // origin, corner(1, 1, -1) is (2, 2, -2).
  const auto corner = [&](float x, float y, float z) { return c + Vec3(x * e.x, y * e.y, z * e.z); };
  Edges edges;
  std::size_t next = 0;
  // Fills slots 0 to 7, the top face first. Each edge starts where the last one ended, so a face
  // is a closed loop.
  for (const float y : {1.0f, -1.0f}) {
    edges[next++] = {corner(-1, y, -1), corner(1, y, -1)};
    edges[next++] = {corner(1, y, -1), corner(1, y, 1)};
    edges[next++] = {corner(1, y, 1), corner(-1, y, 1)};
    edges[next++] = {corner(-1, y, 1), corner(-1, y, -1)};
  }
  // The uprights fill slots 8 to 11, which completes the twelve that Edges holds.
  for (const float x : {-1.0f, 1.0f}) {
    for (const float z : {-1.0f, 1.0f}) edges[next++] = {corner(x, 1, z), corner(x, -1, z)};
  }
  return edges;
}

void OVHelper::DebugDrawBounds(const Bounds& bounds, Color color) {
  // A local static is initialised once, so the drawing handler is added at the first box and not
  // again for later ones, which would draw the overlay twice.
  static const bool IS_HOOKED = (Rendering::OnOverlay.Add(DrawDebugLines), true);
  (void)IS_HOOKED;
  for (const auto& [from, to] : BoundsEdges(bounds)) s_debugLines.push_back({from, to, color});
}

void OVHelper::DrawDebugLines(DrawList& list) {
  // The queue is emptied before the camera test, so lines asked for without a main camera are
  // dropped instead of piling up.
  const std::vector<DebugLine> lines = std::exchange(s_debugLines, {});
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  std::vector<Vertex> quads;
  for (const DebugLine& line : lines) {
    const Vec3 from = camera->WorldToScreen(line.from);
    const Vec3 to = camera->WorldToScreen(line.to);
    // An edge that reaches behind the camera has no place on the screen.
    if (from.z <= 0 || to.z <= 0) continue;
    const Vec2 along = Vec2(to) - Vec2(from);
    // An edge seen end-on shrinks to a point, and a zero vector cannot be normalised.
    if (glm::length(along) < 1e-3f) continue;
    // The direction turned by 90 degrees and scaled to half the width: a line running along (10,
    // 0) gets the side (0, 1), and so covers one pixel above and one below.
    const Vec3 side(glm::normalize(Vec2(-along.y, along.x)) * (DEBUG_LINE_WIDTH / 2), 0);
    const Vec3 start(Vec2(from), 0);
    const Vec3 end(Vec2(to), 0);
    for (const Vec3& corner : {start - side, start + side, end + side, end - side}) {
      quads.push_back({.position = corner, .color = line.color});
    }
  }
  if (!quads.empty()) list.AddQuads(quads);
}

std::optional<std::any> OVHelper::ReadDictObjectByKeys(const std::any& o, const std::vector<std::string>& keys) {
  // The walk moves a pointer, so dictionaries on the way are not copied; only the value at the end
  // is.
  const std::any* current = &o;
  for (const std::string& key : keys) {
    // Given a pointer, any_cast returns null for another type instead of throwing, so a path that
    // runs through a plain value ends as none.
    const Dict* dict = std::any_cast<Dict>(current);
    if (!dict) return std::nullopt;
    const auto found = dict->find(key);
    if (found == dict->end()) return std::nullopt;
    current = &found->second;
  }
  return *current;
}

std::string OVHelper::ReadDictStringByKeys(const std::any& o, const std::vector<std::string>& keys) {
  const std::optional<std::any> value = ReadDictObjectByKeys(o, keys);
  if (!value) return "";
  if (const std::string* text = std::any_cast<std::string>(&*value)) return *text;
  // Numbers are turned into text, so an int 7 gives "7". A double, a bool or a nested dictionary
  // matches none of the three types.
  if (const float* number = std::any_cast<float>(&*value)) return fmt::format("{}", *number);
  if (const int* number = std::any_cast<int>(&*value)) return std::to_string(*number);
  return "";
}

std::optional<float> OVHelper::ReadDictFloatByKeys(const std::any& o, const std::vector<std::string>& keys) {
  const std::optional<std::any> value = ReadDictObjectByKeys(o, keys);
  // any_cast converts nothing: an int stored there gives none here, just as a float gives none in
  // ReadDictIntByKeys.
  const float* number = value ? std::any_cast<float>(&*value) : nullptr;
  return number ? std::optional(*number) : std::nullopt;
}

std::optional<int> OVHelper::ReadDictIntByKeys(const std::any& o, const std::vector<std::string>& keys) {
  const std::optional<std::any> value = ReadDictObjectByKeys(o, keys);
  const int* number = value ? std::any_cast<int>(&*value) : nullptr;
  return number ? std::optional(*number) : std::nullopt;
}

const std::vector<std::string>& OVHelper::QueryAllFilePaths(const std::string& rootDir, bool needMeta,
                                                            const std::vector<std::string>& excludeDir) {
  // The recursion only appends, so the list must be emptied first. This also changes what holders
  // of an earlier result see.
  s_filePaths.clear();
  RecursionDirToFilePaths(rootDir, needMeta, excludeDir);
  return s_filePaths;
}

bool OVHelper::IsDirTestPassed(const std::filesystem::path& dir, const std::vector<std::string>& excludeDir) {
  std::error_code error;
  // With an error_code a missing path gives false instead of an exception.
  if (!std::filesystem::is_directory(dir, error)) return false;
  const std::string text = dir.generic_string();
  // Compares the end of the path text, not whole folder names: "temp" also shuts out
  // "data/mytemp", and an empty entry shuts out every folder.
  return std::ranges::none_of(excludeDir, [&](const std::string& end) { return text.ends_with(end); });
}

void OVHelper::RecursionDirToFilePaths(const std::filesystem::path& rootDir, bool needMeta,
                                       const std::vector<std::string>& excludeDir) {
  if (!IsDirTestPassed(rootDir, excludeDir)) return;
  std::error_code error;
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(rootDir, error)) {
    const std::filesystem::path& path = entry.path();
    if (entry.is_directory(error)) {
      // Put aside until the loop is done, so that a folder's own files come before those of its
      // subfolders.
      folders.push_back(path);
      continue;
    }
    const std::string text = path.generic_string();
    const bool isMeta = text.ends_with(META_SUFFIX);
    if (isMeta && !needMeta) continue;
    // Cutting the suffix off "a/b.meta" gives "a/b", the path it describes; if that is a folder,
    // the entry is left out even with needMeta.
    if (isMeta && std::filesystem::is_directory(text.substr(0, text.size() - META_SUFFIX.size()), error)) continue;
    s_filePaths.push_back(text);
  }
  for (const std::filesystem::path& folder : folders) RecursionDirToFilePaths(folder, needMeta, excludeDir);
}

}  // namespace appshell
