/*
 * Builds the lasting Type descriptions of the basic field types: numbers, text, vectors, colours,
 * rectangles and raw nodes. Each TypeOf specialisation passes a maker to Once, which runs it on
 * first use and keeps the result. Types with a short form in YAML get a load function, and those
 * made of parts also list them as fields. Inherit serves Fields::Base by adapting a base class's
 * fields and actions to records of the derived class.
 */
#include "engine/assets/fields.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

template <class T>
Type MakePlain(Type::Kind kind, const char* name) {
  return {.kind = kind, .name = name, .copy = detail::Assign<T>};
}

template <int N>
void LoadVector(void* value, const Node& node, LoadContext&) {
  auto& vector = *static_cast<glm::vec<N, float>*>(value);
  // One number fills every axis, while a list starts from zeros: [1, 2] read into a Vec3 gives (1,
  // 2, 0).
  vector = glm::vec<N, float>(node.IsList() ? 0.0f : node.Float());
  if (!node.IsList()) return;
  // The upper limit also keeps the loop below from writing past the last axis.
  if (node.Items().size() < 2 || node.Items().size() > N) node.Fail(fmt::format("expected {} numbers", N));
  int axis = 0;
  for (const Node& item : node.Items()) vector[axis++] = item.Float();
}

template <int N>
Type MakeVector() {
  using Vector = glm::vec<N, float>;
  Type type = MakePlain<Vector>(Type::Kind::Record, "vector");
  type.load = LoadVector<N>;
  for (int axis = 0; axis < N; ++axis) {
    // The axis is captured by value, so each field keeps finding its own component after the loop
    // ends.
    type.fields.push_back({std::string(1, "xyzw"[axis]), &TypeOf<float>, false,
                           [axis](void* vector) -> void* { return &(*static_cast<Vector*>(vector))[axis]; }});
  }
  return type;
}

Color ReadColor(const Node& node) {
  if (node.IsList()) {
    const Vec4 channels = LoadValue<Vec4>(node);
    // A missing fourth number was read as 0, which would make the colour invisible, so a shorter
    // list gets an alpha of 1.
    return {channels.x, channels.y, channels.z, node.Items().size() == 4 ? channels.w : 1};
  }
  constexpr std::size_t OPAQUE_LENGTH = 7;
  constexpr std::size_t TRANSLUCENT_LENGTH = 9;
  const std::string& text = node.Text();
  const char* const end = text.data() + text.size();
  unsigned bits = 0;
  // The parse must reach the very end: "#ff9ezz" has the right length but stops at the first "z"
  // and is refused.
  if ((text.size() != OPAQUE_LENGTH && text.size() != TRANSLUCENT_LENGTH) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    node.Fail(fmt::format("expected a colour such as \"#ff9ec4\", not '{}'", text));
  }
  // "#ff9ec480" splits into the colour ff9ec4 and the alpha 0x80, which is 128 / 255 or about 0.5.
  return text.size() == OPAQUE_LENGTH ? Color::FromHex(bits) : Color::FromHex(bits >> 8, float(bits & 0xff) / 255);
}

Type MakeColor() {
  Type type = MakePlain<Color>(Type::Kind::Record, "Color");
  type.load = [](void* value, const Node& node, LoadContext&) { *static_cast<Color*>(value) = ReadColor(node); };
  Fields<Color> fields(type);
  fields.Optional("r", &Color::r);
  fields.Optional("g", &Color::g);
  fields.Optional("b", &Color::b);
  fields.Optional("a", &Color::a);
  return type;
}

Type MakeRect() {
  Type type = MakePlain<Rect>(Type::Kind::Record, "Rect");
  type.load = [](void* value, const Node& node, LoadContext&) {
    // Reading a Vec4 would accept two or three numbers and put 0 for the rest, so the count is
    // checked here.
    if (node.Items().size() != 4) node.Fail("expected [left, bottom, right, top]");
    const Vec4 edges = LoadValue<Vec4>(node);
    *static_cast<Rect*>(value) = {{edges.x, edges.y}, {edges.z, edges.w}};
  };
  Fields<Rect> fields(type);
  fields.Optional("min", &Rect::min);
  fields.Optional("max", &Rect::max);
  return type;
}

Type MakeNode() {
  Type type = MakePlain<Node>(Type::Kind::Custom, "Node");
  type.load = [](void* value, const Node& node, LoadContext&) { *static_cast<Node*>(value) = node; };
  return type;
}

/// One lasting Type for each T.
template <class T, class Make>
const Type& Once(Make make) {
  // Several makers are plain functions of the same pointer type, such as those for Vec2 and Vec3.
  // T alone gives each its own static.
  static const Type type = make();
  return type;
}

}  // namespace

void detail::Inherit(Type& type, const Type& base, void* (*toBase)(void*)) {
  for (Field field : base.fields) {
    // The base's function expects a pointer to the base part, which may lie at another address
    // than the whole record, so the pointer is converted first.
    field.locate = [toBase, locate = field.locate](void* record) { return locate(toBase(record)); };
    type.fields.push_back(std::move(field));
  }
  for (const Action& action : base.actions) {
    // The action is held by reference, so the base Type must outlive this one and its list of
    // actions must not change. Fields::Base passes the static one from TypeOf.
    const auto prepare = [toBase, &action](const Node& argument, LoadContext& context) {
      // The argument is read once, here; the function returned can then be called on records
      // without the YAML.
      return [toBase, call = action.prepare(argument, context)](void* record) { call(toBase(record)); };
    };
    const auto deliver = [toBase, &action](void* record, const std::any& value) {
      action.deliver(toBase(record), value);
    };
    type.actions.push_back({action.name, prepare, deliver});
  }
}

template <>
const Type& TypeOf<bool>() {
  return Once<bool>([] { return MakePlain<bool>(Type::Kind::Bool, "bool"); });
}

template <>
const Type& TypeOf<int>() {
  // Goes through TypeMaker for the size and the range check on setting, which MakePlain does not
  // fill in.
  return Once<int>(TypeMaker<int>::Make);
}

template <>
const Type& TypeOf<float>() {
  return Once<float>([] { return MakePlain<float>(Type::Kind::Float, "float"); });
}

template <>
const Type& TypeOf<double>() {
  return Once<double>([] { return MakePlain<double>(Type::Kind::Double, "double"); });
}

template <>
const Type& TypeOf<std::string>() {
  return Once<std::string>([] { return MakePlain<std::string>(Type::Kind::Text, "text"); });
}

template <>
const Type& TypeOf<Vec2>() {
  return Once<Vec2>(MakeVector<2>);
}

template <>
const Type& TypeOf<Vec3>() {
  return Once<Vec3>(MakeVector<3>);
}

template <>
const Type& TypeOf<Vec4>() {
  return Once<Vec4>(MakeVector<4>);
}

template <>
const Type& TypeOf<Color>() {
  return Once<Color>(MakeColor);
}

template <>
const Type& TypeOf<Rect>() {
  return Once<Rect>(MakeRect);
}

template <>
const Type& TypeOf<Node>() {
  return Once<Node>(MakeNode);
}

}  // namespace engine
