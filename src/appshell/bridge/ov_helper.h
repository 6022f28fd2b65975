#pragma once

#include <any>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "appshell/common.h"
#include "baselib/text/text_encoding.h"

namespace engine {
class Camera;
class DrawList;
struct Hit;
}  // namespace engine

namespace appshell {

/// The bridge library's box of small static helpers: texts from files and addresses, time stamps, a click debounce, the
/// point texts that the platform sends, points and pixels, hit tests, native strings, nested dictionaries and file
/// lists.
class OVHelper {
 public:
  /// A dictionary from texts to values, as nested records arrive; a value may itself be one.
  using Dict = std::map<std::string, std::any>;
  /// What a box's outline is drawn with: twelve edges from corner to corner.
  using Edges = std::array<std::pair<Vec3, Vec3>, 12>;

  /// A file's text, or an address's (anything with "://") fetched within 10 s; "" when neither comes.
  static std::string ReadFileAllText(const std::string& fullPath,
                                     baselib::TextEncoding encoding = baselib::TextEncoding::Utf8);

  /// The local time now as "yyyyMMddHHmmss", and its date as "yyyyMMdd".
  static std::string GetSystemYMDHMS();
  static std::string GetSystemYMD();
  /// From 0 to count - 1.
  static int RandomInt(int count);

  /// True at most once in more than `t` seconds of real time under one key. A refused click does not lengthen the
  /// wait.
  static bool CanClick(const std::string& key, float t);
  static bool CanClick(float t) { return CanClick("_default_", t); }
  /// The same over a map of last accepted times that the caller keeps.
  static bool CanClick(std::map<std::string, double>& lastTimes, const std::string& key, float t);

  /// "{x,y}", with one bracket at each end and no blank after the comma. A part that is no number reads 0; without a
  /// comma, or with the comma first, the point is (0, 0).
  static Vec2 ParsePositionString(const std::string& str);
  /// The engine's own text form of vectors, "(1.0, 2.0)" and "(1.0, 2.0, 3.0)". Malformed text reads 0 where it fails.
  static Vec2 ParseVector2String(const std::string& str);
  static Vec3 ParseVector3String(const std::string& str);

  /// Density-independent points are pixels on a screen of 160 dpi. A screen of unknown dpi leaves them alone.
  static float Dp2Pixel(float dp);
  static Vec2 Dp2Pixel(Vec2 dp) { return {Dp2Pixel(dp.x), Dp2Pixel(dp.y)}; }
  static Vec3 Dp2Pixel(Vec3 dp) { return {Dp2Pixel(dp.x), Dp2Pixel(dp.y), Dp2Pixel(dp.z)}; }
  static float Pixel2Dp(float pixel);
  static Vec2 Pixel2Dp(Vec2 pixel) { return {Pixel2Dp(pixel.x), Pixel2Dp(pixel.y)}; }
  static Vec3 Pixel2Dp(Vec3 pixel) { return {Pixel2Dp(pixel.x), Pixel2Dp(pixel.y), Pixel2Dp(pixel.z)}; }

  /// The nearest collider on those layers within `distance` along the ray through a screen point. Without a camera
  /// the main one looks.
  static bool ScreenPointRaycastClosestPoint(Vec2 screenPt, Hit& hitInfo, LayerMask layerMask, float distance,
                                             const Camera* camera = nullptr);
  /// Whether the ray from the camera through a screen point meets the object: its nearest hit, or with `rayCastAll`
  /// any hit along the ray. Without a camera, false.
  static bool IsScreenPointHitObject(Vec2 screenPt, const Object& go, const Camera* camera, Hit& hitInfo,
                                     bool rayCastAll);
  static bool IsScreenPointHitObject(Vec2 screenPt, const Object& go, const Camera* camera, bool rayCastAll = false);
  static bool IsScreenPointHitObject(Vec2 screenPt, const Object& go, bool rayCastAll);
  static bool IsScreenPointHitObject(Vec2 screenPt, const Object& go, Hit& hitInfo, bool rayCastAll);
  /// The same along the ray from the camera's position towards a point of the world.
  static bool IsWorldPointHitObject(Vec3 worldPoint, const Object& go, const Camera* camera, Hit& hitInfo,
                                    bool rayCastAll);
  static bool IsWorldPointHitObject(Vec3 worldPoint, const Object& go, const Camera* camera, bool rayCastAll = false);
  static bool IsWorldPointHitObject(Vec3 worldPoint, const Object& go, bool rayCastAll);
  static bool IsWorldPointHitObject(Vec3 worldPoint, const Object& go, Hit& hitInfo, bool rayCastAll);

  /// Zero-terminated text in memory of its own, for a native library; ReleaseAnsi frees it.
  static char* CreateAnsi(const std::string& str);
  static void ReleaseAnsi(char* ptr);
  static std::string AnsiToStr(const char* ptr);

  /// The twelve edges of a box: four of the top face, four of the bottom, four upright.
  static Edges BoundsEdges(const Bounds& bounds);
  /// Outlines a box of the world over the next frame drawn, as the main camera sees it.
  static void DebugDrawBounds(const Bounds& bounds, Color color = WHITE);

  /// The value at the end of a path of keys through nested dictionaries, or none; `o` itself for an empty path.
  static std::optional<std::any> ReadDictObjectByKeys(const std::any& o, const std::vector<std::string>& keys);
  /// A text, or "" for a missing value or one of another type.
  static std::string ReadDictStringByKeys(const std::any& o, const std::vector<std::string>& keys);
  /// None unless the value is there and of exactly that type.
  static std::optional<float> ReadDictFloatByKeys(const std::any& o, const std::vector<std::string>& keys);
  static std::optional<int> ReadDictIntByKeys(const std::any& o, const std::vector<std::string>& keys);

  /// Every file under the folder, folder by folder in listing order, without those under a folder whose path ends
  /// with one of `excludeDir`. With `needMeta` the metadata files of files are listed too, never those of folders.
  /// The list is one for all callers: a second call empties and refills it.
  static const std::vector<std::string>& QueryAllFilePaths(const std::string& rootDir, bool needMeta,
                                                           const std::vector<std::string>& excludeDir = {});

 private:
  static void RecursionDirToFilePaths(const std::filesystem::path& rootDir, bool needMeta,
                                      const std::vector<std::string>& excludeDir);
  static bool IsDirTestPassed(const std::filesystem::path& dir, const std::vector<std::string>& excludeDir);

  struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
  };
  /// Draws the lines asked for since the last frame, and forgets them.
  static void DrawDebugLines(DrawList& list);

  static inline std::map<std::string, double> s_canClickLastTimeMap;
  static inline std::vector<DebugLine> s_debugLines;
  static inline std::vector<std::string> s_filePaths;
};

}  // namespace appshell
