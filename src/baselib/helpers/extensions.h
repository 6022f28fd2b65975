#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "baselib/collections/distinct_sequence.h"
#include "baselib/common.h"
#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
class Camera;
struct Pointer;
class UiRect;
}  // namespace engine

namespace baselib {

/// Small helpers that the app libraries share. Parse, range and file-system failures reach the caller as exceptions.
class Extensions {
 public:
  using TexturePtr = std::shared_ptr<Texture>;

  /// Rows or columns at each edge of a texture.
  struct Margins {
    int up = 0, down = 0, left = 0, right = 0;

    bool operator==(const Margins&) const = default;
  };

  /// The id of OnUpClick's tweens.
  static constexpr const char* PRESS_TWEEN_ID = "common_button_rotate";
  /// In TrimCustom, the margin that is found to be transparent.
  static constexpr int MEASURED = -1;

  /// Makes a button of the object, replacing its listener's press and release handlers. With `doScale` it shrinks while
  /// pressed. The click comes 0.2 s after the release, when it has sprung back.
  static void OnUpClick(Object& go, std::function<void(Object&, const Pointer&)> onClick, bool doScale = true);

  /// Also takes a pointer or optional, which is empty when it holds no collection.
  template <class List>
  static bool IsEmpty(const List& list) {
    if constexpr (requires { list.empty(); }) {
      return list.empty();
    } else {
      return !list || list->empty();
    }
  }
  template <class List>
  static bool IsNotEmpty(const List& list) {
    return !IsEmpty(list);
  }
  /// The default value for an empty list.
  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : Random::Game().Pick(list);
  }
  template <class T>
  static T& GetOrAddComponent(const Component& script) {
    return script.Owner().GetOrAddComponent<T>();
  }
  template <class T>
  static std::vector<T> SubArray(const std::vector<T>& array, int offset, int length) {
    if (offset < 0 || length < 0 || length > std::ssize(array) - offset) throw std::out_of_range("No such range");
    return std::vector<T>(array.begin() + offset, array.begin() + offset + length);
  }
  /// The elements whose keys have not come before, found as they are asked for. The source must outlive the result.
  template <class Source, class KeySelector>
  static auto DistinctBy(const Source& source, KeySelector keySelector) {
    return DistinctSequence<Source, KeySelector>(source, std::move(keySelector));
  }

  /// Moves a tree's files, replacing those of the same name, and deletes what is left of it.
  static void MoveDirectory(const std::string& source, const std::string& target);
  /// Read-only files and folders go too.
  static void DeleteDirectory(const std::string& targetDir);
  /// "20240305070809"; the year is not padded.
  static std::string GetOrvaneDateString(DateTime time);

  /// How many of the rectangle's corners the camera puts on the screen.
  static int CountCornersVisibleFrom(const UiRect& rect, const Camera& camera);
  static bool IsFullyVisibleFrom(const UiRect& rect, const Camera& camera);
  static bool IsVisibleFrom(const UiRect& rect, const Camera& camera);
  /// Rectangles that do not overlap give a negative width or height.
  static Rect IntersectionWith(const Rect& rect, const Rect& other);
  /// The texture's shape, fitted into a box and centred there.
  static Rect BestFit(const Texture& tex, float width, float height, float scale, bool isRotate);
  /// 1 does not count.
  static bool IsPowerOfTwo(int value);
  /// Despite its name, whether the value is a positive multiple of 4.
  static bool IsPowerOfFour(int value) { return value > 0 && value % 4 == 0; }

  /// Only shrinks: from 1 on the source itself comes back.
  static TexturePtr Scale(const TexturePtr& src, float scale, const Material& mat = {});
  static TexturePtr Resize(const TexturePtr& src, int targetX, int targetY, const Material& mat = {});
  /// Edge pixels repeat where the rectangle runs past the atlas. None for an empty rectangle.
  static TexturePtr CreateTextureFromAtlas(const Texture& mainTexture, const Rect& rect, int fullWidth, int fullHeight);
  /// The margins that are fully transparent.
  static Margins GetTrimMaxValue(const Texture& texture);
  /// Throws when nothing would be left.
  static TexturePtr TrimCustom(const Texture& src, int up = MEASURED, int down = MEASURED, int left = MEASURED,
                               int right = MEASURED);
  /// Each item that is a texture other than a render target, and none for every other.
  static std::vector<TexturePtr> ToTextureArray(const std::vector<std::any>& list);

  /// "Root/Panel/Button".
  static std::string GetHierarchyPath(const Object& obj) { return obj.Path(); }
  /// "/Root/Panel/Button", for the place that a component is at.
  static std::string GetHierarchyPath(const Component& obj) { return '/' + obj.Owner().Path(); }
  /// From a root of the active scene down, inactive objects included.
  static Ref<Object> FindByHierarchyPath(const std::string& path);

  /// Of a delimiter given as a text only the first character counts.
  static std::vector<float> ToFloatArray(const std::string& str, char delimiter);
  static std::vector<float> ToFloatArray(const std::string& str, const std::string& delimiter);
  static std::vector<int> ToIntArray(const std::string& str, char delimiter);
  static std::vector<int> ToIntArray(const std::string& str, const std::string& delimiter);
};

}  // namespace baselib
