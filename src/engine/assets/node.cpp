/*
 * Parses YAML text into a tree of Node values and reads those values strictly, with each fault
 * thrown as a LoadError that carries file and line. The parser sends events to Node::Builder,
 * which keeps a stack of open containers and hands each finished value to its parent, until the
 * root becomes the document. Limits on bytes, values and depth are checked while parsing, before a
 * large tree can build up. The nodes of one parse share a single file name string. The readers
 * further down convert text only when asked, so a scalar has no type of its own until then.
 */
#include "engine/assets/node.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

/// Far more than any asset holds, and little enough memory, also when aliases repeat one value inside another.
constexpr size_t MAX_VALUES = 500'000;
constexpr size_t MAX_DEPTH = 128;
/// Hundreds of times the largest asset: a text longer than this came from elsewhere, and would take the parser long.
constexpr size_t MAX_BYTES = 16 * 1024 * 1024;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  // std::from_chars takes a minus sign but no plus, so a leading plus is dropped first.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12px" stops at the p and gives nothing, as do an empty text
  // and a number out of range.
  if (error != std::errc{} || end != text.data() + text.size()) return {};
  return number;
}

}  // namespace

/// Turns the parser's events into nodes, without the library's own, much heavier tree in between.
class Node::Builder final : public YAML::EventHandler {
 public:
  explicit Builder(std::string_view fileName) : m_file(std::make_shared<const std::string>(fileName)) {
    // Text without any document sends no events, so the result is then this null node, which still
    // knows its file.
    m_document.m_file = m_file;
  }

  Node TakeDocument() { return std::move(m_document); }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Count(1, mark);
    Place(Make(Kind::Null, mark), anchor, 1);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor is recorded in Place, which a container reaches only when it closes. An alias met
    // before that finds no entry, and at() below would throw something other than a LoadError.
    if (!m_anchors.contains(anchor)) Make(Kind::Null, mark).Fail("an alias stands inside its own anchor");
    // Counted before it is copied: each copy is whole.
    const size_t values = m_anchors.at(anchor).values;
    Count(values, mark);
    Place(m_anchors.at(anchor).node, YAML::NullAnchor, values);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Count(1, mark);
    Node scalar = Make(Kind::Scalar, mark);
    scalar.m_text = text;
    Place(std::move(scalar), anchor, 1);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Open(Make(Kind::List, mark), anchor, mark);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Open(Make(Kind::Map, mark), anchor, mark);
  }
  void OnSequenceEnd() override { CloseContainer(); }
  void OnMapEnd() override { CloseContainer(); }

 private:
  struct OpenContainer {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;
    /// Itself and everything in it.
    size_t values = 1;
  };
  struct Anchored {
    Node node;
    size_t values;
  };

  /// The nodes made so far, with the copies that aliases make.
  void Count(size_t values, const YAML::Mark& mark) {
    // Runs before the value is stored, so the limit holds back the memory and not just the result.
    // An anchored list of three scalars counts 4, itself included, and each alias to it adds 4
    // more.
    m_values += values;
    if (m_values > MAX_VALUES) {
      Make(Kind::Null, mark).Fail(fmt::format("more than {} values, aliases counted, is too many", MAX_VALUES));
    }
  }

  Node Make(Kind kind, const YAML::Mark& mark) const {
    Node node;
    node.m_kind = kind;
    // The parser counts lines from 0, while messages count from 1.
    node.m_line = mark.line + 1;
    node.m_file = m_file;
    return node;
  }

  void Open(Node node, YAML::anchor_t anchor, const YAML::Mark& mark) {
    Count(1, mark);
    // With 128 containers open, the next one fails.
    if (m_open.size() >= MAX_DEPTH) node.Fail(fmt::format("values are nested more than {} deep", MAX_DEPTH));
    m_open.push_back({std::move(node), anchor});
  }

  void CloseContainer() {
    // Taken off the stack before Place runs, so that Place sees the parent on top, or an empty
    // stack for the root.
    OpenContainer closed = std::move(m_open.back());
    m_open.pop_back();
    Place(std::move(closed.node), closed.anchor, closed.values);
  }

  // Attaches a finished value to the innermost open container. In a map, values arrive in turn as
  // key and value: the first waits in parent.key, the second takes its text as m_key and joins the
  // children. The anchored copy is saved before any key is set, so an alias gets the key of the
  // place where it is used.
  void Place(Node node, YAML::anchor_t anchor, size_t values) {
    if (anchor != YAML::NullAnchor) m_anchors[anchor] = {node, values};
    if (m_open.empty()) {
      m_document = std::move(node);
      return;
    }
    OpenContainer& parent = m_open.back();
    parent.values += values;
    if (parent.node.IsMap()) {
      if (!parent.key) {
        // Text() also rejects a key that is null, a list or a map. Find sees the earlier entries
        // because their m_key was set before they were added.
        if (parent.node.Find(node.Text())) node.Fail(fmt::format("the key '{}' stands twice", node.Text()));
        parent.key = std::move(node);
        return;
      }
      // The parser puts a missing value on the line of whatever follows it.
      node.m_line = parent.key->m_line;
      node.m_key = std::move(parent.key->m_text);
      parent.key.reset();
    }
    parent.node.m_children.push_back(std::move(node));
  }

  std::shared_ptr<const std::string> m_file;
  std::vector<OpenContainer> m_open;
  std::map<YAML::anchor_t, Anchored> m_anchors;
  Node m_document;
  size_t m_values = 0;
};

LoadError::LoadError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, reason)
                                  : fmt::format("{}: {}", file, reason)) {}

Node Node::Parse(std::string_view yaml, std::string_view fileName) {
  if (yaml.size() > MAX_BYTES) {
    throw LoadError(fileName, 0,
                    fmt::format("it has {} bytes, more than the {} that a file may have", yaml.size(), MAX_BYTES));
  }
  std::istringstream stream{std::string(yaml)};
  Builder builder(fileName);
  try {
    // Reads the first document only. A LoadError thrown by the builder is no YAML::Exception, so
    // it passes the catch below with its own line intact.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    // An error without a position has line -1, which becomes 0 here, and LoadError then leaves the
    // line out.
    throw LoadError(fileName, error.mark.line + 1, error.msg);
  }
  return builder.TakeDocument();
}

const std::string& Node::Text() const {
  // YAML starts a comment at a # that follows a space, so "color: #ff0000" arrives as a null.
  if (IsNull()) Fail("a value is missing (one that begins with # needs quotes)");
  if (!IsScalar()) Fail("expected a single value");
  return m_text;
}

bool Node::Bool() const {
  if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, not '{}'", m_text));
  return m_text == "true";
}

std::int64_t Node::Integer() const {
  const auto number = ParseNumber<std::int64_t>(Text());
  if (!number) Fail(fmt::format("expected a whole number, not '{}'", m_text));
  return *number;
}

double Node::Number() const {
  const auto number = ParseNumber<double>(Text());
  if (!number) Fail(fmt::format("expected a number, not '{}'", m_text));
  return *number;
}

bool Node::IsNumber() const { return IsScalar() && ParseNumber<double>(m_text).has_value(); }

const std::vector<Node>& Node::Items() const {
  // A null passes as an empty list, since it has no children. Entries does the same for maps.
  if (!IsList() && !IsNull()) Fail("expected a list");
  return m_children;
}

const std::vector<Node>& Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map of keys and values");
  return m_children;
}

Node Node::WithText(std::string text) const {
  Node scalar(std::move(text));
  scalar.m_line = m_line;
  scalar.m_file = m_file;
  return scalar;
}

const Node* Node::Find(std::string_view key) const {
  for (const Node& entry : Entries()) {
    // The pointer leads into this node's children, so it holds only while the node lives
    // unchanged. A null node has no entries and gives null; a scalar or a list fails in Entries.
    if (entry.m_key == key) return &entry;
  }
  return nullptr;
}

const Node& Node::At(std::string_view key) const {
  const Node* entry = Find(key);
  if (!entry) Fail(fmt::format("'{}' is missing", key));
  return *entry;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const Node& entry : Entries()) {
    if (std::find(keys.begin(), keys.end(), entry.m_key) != keys.end()) continue;
    // Fails on the entry, not the map, so that the message names the line of the unknown key.
    entry.Fail(fmt::format("unknown key '{}' (known: {})", entry.m_key, fmt::join(keys, ", ")));
  }
}

void Node::Fail(std::string_view reason) const { throw LoadError(File(), m_line, reason); }

}  // namespace engine
