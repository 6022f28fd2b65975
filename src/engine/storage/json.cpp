/*
 * Turns JSON text into Json values and back, on top of nlohmann's event parser and text writer.
 * Parse feeds a Builder, which keeps a stack of the containers still open and puts each finished
 * value into the innermost one; a value that finds none open is the result. Only when a number
 * overflows is the text rewritten and parsed again. Writing recurses through AppendTo into one
 * string, and the getters throw FormatError for a value of another kind, except that whole and
 * real numbers stand in for each other where nothing but rounding is lost.
 */
#include "engine/storage/json.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// The parser's error for a number that no double holds.
constexpr int NUMBER_OVERFLOW = 406;

/// Builds a value from the parser's events, refusing deep nesting before it costs anything.
class Builder final : public nlohmann::json::json_sax_t {
 public:
  Json TakeResult() { return std::move(m_result); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    // Whole numbers without a minus arrive here. 9223372036854775807 still fits and stays whole,
    // while 9223372036854775808 is kept as a double.
    return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(false); }
  bool end_array() override { return Close(); }

  // Puts a null member in place for the value that follows, which Add then fills through
  // members.back(). A name given twice gets two members, and Find picks the later.
  bool key(std::string& name) override {
    m_open.back().members.emplace_back(std::move(name), Json());
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    // A number past the largest double stops the parse, for Parse to read it as that largest.
    if (error.id == NUMBER_OVERFLOW) return false;
    // Thrown straight out through the parser, so that a false from sax_parse is left to mean an
    // overflow.
    throw FormatError(error.what());
  }

 private:
  struct Container {
    bool isObject;
    Json::Object members;
    Json::Array items;
  };

  bool Open(bool isObject) {
    // Checked before the push: with 64 containers open, the 65th is refused.
    if (m_open.size() == Json::MAX_DEPTH) throw FormatError("JSON is nested too deeply");
    m_open.push_back({isObject});
    return true;
  }

  bool Close() {
    // The container leaves the stack before it is added, since Add takes the top for the parent.
    // For [[1]] the inner array goes into the outer one, and the outer, finding the stack empty,
    // becomes m_result.
    Container closed = std::move(m_open.back());
    m_open.pop_back();
    return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.items));
  }

  bool Add(Json value) {
    if (m_open.empty()) {
      m_result = std::move(value);
    } else if (m_open.back().isObject) {
      m_open.back().members.back().second = std::move(value);
    } else {
      m_open.back().items.push_back(std::move(value));
    }
    return true;
  }

  // The containers not yet closed, outermost first.
  std::vector<Container> m_open;
  Json m_result;
};

/// The double that prints as the float's shortest digits: 0.1 rather than 0.10000000149011612.
double Widen(float value) {
  const std::string digits = fmt::format("{}", value);
  // A NaN fails the comparison below and comes back as it is, for the double constructor to make
  // 0.
  double wide = value;
  std::from_chars(digits.data(), digits.data() + digits.size(), wide);
  // Rounding twice, to double and then to float, lands on a neighbour for a very few values.
  return static_cast<float>(wide) == value ? wide : value;
}

std::string NumberText(double value) {
  std::string text = fmt::format("{}", value);
  // Keeps a real number real when it is read back: 3 would return as an integer, 3.0 does not.
  // Text with an exponent, such as 1e+20, is read as real already.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

/// Bytes that are not UTF-8 are replaced: one of them would make the whole file unreadable.
std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The text with each number that no double holds as the largest double of its sign, which no field holds either.
std::string WithLargestForOverflows(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  bool isInText = false;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (isInText || (c != '-' && !std::isdigit(static_cast<unsigned char>(c)))) {
      // An escaped character is copied along with its backslash, so that an escaped quote does not
      // end the text.
      if (isInText && c == '\\' && at + 1 < text.size()) result += text[at++];
      if (c == '"') isInText = !isInText;
      result += text[at++];
      continue;
    }
    size_t end = at + 1;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                 std::string_view("+-.eE").find(text[end]) != std::string_view::npos))
      ++end;
    const std::string_view number = text.substr(at, end - at);
    double value = 0;
    const size_t exponent = number.find_first_of("eE");
    // Out of range too is a number too small, with a negative exponent, which the parser reads as 0.
    const bool isOverflow =
        std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range &&
        (exponent == std::string_view::npos || number.substr(exponent + 1, 1) != "-");
    // 1e999 becomes the largest double and -1e999 its negative, while 1e-999 is copied as written.
    result += isOverflow ? (number.starts_with('-') ? "-1.7976931348623157e308" : "1.7976931348623157e308") : number;
    at = end;
  }
  return result;
}

}  // namespace

Json::Json(float value) : Json(Widen(value)) {}

Json::Json(double value) : m_value(std::isfinite(value) ? value : 0.0) {}

Json Json::Parse(std::string_view text) {
  Builder builder;
  if (nlohmann::json::sax_parse(text, &builder)) return builder.TakeResult();
  // The first Builder stopped halfway and may still hold open containers, so the second pass needs
  // an empty one.
  Builder again;
  if (!nlohmann::json::sax_parse(WithLargestForOverflows(text), &again)) throw FormatError("a number is too large");
  return again.TakeResult();
}

std::string Json::ToText() const {
  std::string text;
  AppendTo(text);
  return text;
}

void Json::AppendTo(std::string& text) const {
  if (IsArray()) {
    text += '[';
    for (const Json& item : Items()) {
      // The address tells which item is first, so items of equal value still get their commas.
      if (&item != Items().data()) text += ',';
      item.AppendTo(text);
    }
    text += ']';
  } else if (IsObject()) {
    text += '{';
    for (const auto& member : Members()) {
      if (&member != Members().data()) text += ',';
      text += Quoted(member.first) + ':';
      member.second.AppendTo(text);
    }
    text += '}';
  } else if (IsText()) {
    text += Quoted(AsText());
  } else if (IsNumber()) {
    text += IsInteger() ? std::to_string(AsInteger()) : NumberText(AsNumber());
  } else {
    text += IsNull() ? "null" : AsBool() ? "true" : "false";
  }
}

template <class T>
const T& Json::Get(const char* expected) const {
  if (const T* value = std::get_if<T>(&m_value)) return *value;
  throw FormatError(fmt::format("expected {}", expected));
}

bool Json::AsBool() const { return Get<bool>("true or false"); }

int64_t Json::AsInteger() const {
  constexpr double LIMIT = 0x1p63;
  const double* real = std::get_if<double>(&m_value);
  // The limit is strict because 2^63 itself does not fit an int64. So 3.0 gives 3, while 3.5 and
  // 9223372036854775808.0 go on to Get, which finds no integer and throws.
  if (real && std::trunc(*real) == *real && std::abs(*real) < LIMIT) return static_cast<int64_t>(*real);
  return Get<int64_t>("a whole number");
}

// A whole number past 2^53 may be rounded: 9007199254740993 gives 9007199254740992.0.
double Json::AsNumber() const { return IsInteger() ? static_cast<double>(AsInteger()) : Get<double>("a number"); }

const std::string& Json::AsText() const { return Get<std::string>("a text"); }

const Json::Array& Json::Items() const { return Get<Array>("an array"); }

const Json::Object& Json::Members() const { return Get<Object>("an object"); }

// Searches from the end, which makes the later of two equal names win. The pointer leads into this
// value, so it must not outlive it. A value that is no object throws instead of giving null.
const Json* Json::Find(std::string_view key) const {
  const Object& members = Members();
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    if (member->first == key) return &member->second;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  if (const Json* value = Find(key)) return *value;
  throw FormatError(fmt::format("the key \"{}\" is missing", key));
}

// Compares kind and order as well as content: 1 differs from 1.0, and objects with the same
// members in another order are not equal.
bool Json::operator==(const Json& other) const { return m_value == other.m_value; }

}  // namespace engine
