#include "toolkit/core/layout.h"

#include <algorithm>
#include <cctype>

#include "toolkit/core/exceptions.h"

namespace tk {
namespace {

bool IsNameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Each level of nesting, a component in a component or a list in a list,
// takes frames of the parser's recursion; the bound keeps a hostile text from
// exhausting the stack. The program's layouts use two.
constexpr int kMaxNesting = 32;

// Builds the tree in place, in nodes and values its caller owns: nothing of
// the parser's own is left to undo when it fails, so that no step of the
// reading needs a way to unwind (which the web build pays for on every call
// that has one).
class Parser {
 public:
  Parser(std::string_view text, const std::string& source) : text_(text), source_(source) {}

  void Document(LayoutNode& root) {
    SkipBlank();
    root.line = line_;
    root.name = Name("a component name");
    NodeNamed(root);
    SkipBlank();
    if (!AtEnd()) {
      Fail("end of file after the window's closing '}'");
    }
  }

 private:
  // A level of nesting opens; a failure leaves the parser, so only the way
  // out of a level that closes counts back down.
  void Enter() {
    if (++depth_ > kMaxNesting) {
      FailNesting();
    }
  }
  void Leave() { --depth_; }

  // The rest of a component whose name and line have been read.
  void NodeNamed(LayoutNode& node) {
    Enter();
    Expect(':');
    node.className = Name("a class name after ':'");
    Expect('{');
    while (true) {
      SkipBlank();
      if (Peek() == '}') {
        Advance();
        Leave();
        return;
      }
      if (AtEnd()) {
        FailUnclosed(node);
      }
      Member(node);
    }
  }

  void Member(LayoutNode& node) {
    const int line = line_;
    const std::string_view name = Name("a property name or a child component");
    SkipSpaces();
    if (Peek() == ':') {
      LayoutNode& child = node.children.emplace_back();
      child.name = name;
      child.line = line;
      NodeNamed(child);
      return;
    }
    Expect('=');
    LayoutProperty& property = node.properties.emplace_back();
    property.name = name;
    property.line = line;
    Value(property.value);
    ExpectLineEnd();
  }

  void Value(LayoutValue& value) {
    SkipSpaces();
    const char c = Peek();
    if (c == '"') {
      value.kind = LayoutValue::Kind::String;
      QuotedString(value.text);
    } else if (c == '[') {
      value.kind = LayoutValue::Kind::List;
      List(value);
    } else if (c == '-' || IsDigit(c)) {
      value.kind = LayoutValue::Kind::Integer;
      value.integer = Integer();
    } else if (IsNameStart(c)) {
      value.kind = LayoutValue::Kind::Identifier;
      value.text = Name("a value");
    } else {
      Fail("a value: a number, a \"string\", a name or a [list]");
    }
  }

  void List(LayoutValue& list) {
    Enter();
    Advance();
    SkipBlank();
    if (Peek() == ']') {
      Advance();
      Leave();
      return;
    }
    while (true) {
      Value(list.items.emplace_back());
      SkipBlank();
      if (Peek() == ']') {
        Advance();
        Leave();
        return;
      }
      Expect(',');
      SkipBlank();
    }
  }

  long long Integer() {
    const bool negative = Peek() == '-';
    if (negative) {
      Advance();
    }
    if (!IsDigit(Peek())) {
      Fail("digits");
    }
    long long value = 0;
    while (IsDigit(Peek())) {
      value = value * 10 + (Advance() - '0');
      if (value > 1'000'000'000) {
        Fail("a number of at most 1000000000");
      }
    }
    return negative ? -value : value;
  }

  // Takes each run of plain characters whole: one append per run, not one
  // per character.
  void QuotedString(std::string& text) {
    Advance();
    while (true) {
      const std::size_t end = std::min(text_.find_first_of("\"\\\n", position_), text_.size());
      text.append(text_.substr(position_, end - position_));
      position_ = end;
      if (AtEnd() || Peek() == '\n') {
        Fail("'\"' to close the string");
      }
      if (Advance() == '"') {
        return;
      }
      text += Escaped();
    }
  }

  // Looks before it takes: a line end after the '\\' is the fault, on the
  // line it ends.
  char Escaped() {
    const char c = Peek();
    if (c != '"' && c != '\\' && c != 'n') {
      Fail("one of \\\" \\\\ \\n after '\\'");
    }
    Advance();
    return c == 'n' ? '\n' : c;
  }

  // A view of the text: it is copied only where the tree keeps it.
  std::string_view Name(const char* what) {
    SkipSpaces();
    if (!IsNameStart(Peek())) {
      Fail(what);
    }
    const std::size_t start = position_;
    while (IsNameChar(Peek())) {
      Advance();
    }
    return text_.substr(start, position_ - start);
  }

  void Expect(char c) {
    SkipSpaces();
    if (Peek() != c) {
      FailExpecting(c);
    }
    Advance();
  }

  // Apart, so that Expect, which every step of the reading takes, stays small
  // enough to be inlined; the same for the other failures' messages.
  [[noreturn, gnu::noinline]] void FailExpecting(char c) const { Fail(std::string("'") + c + "'"); }
  [[noreturn, gnu::noinline]] void FailNesting() const {
    Fail("at most " + std::to_string(kMaxNesting) + " levels of nesting");
  }
  [[noreturn, gnu::noinline]] void FailUnclosed(const LayoutNode& node) const {
    Fail("'}' to close " + node.name + " (opened on line " + std::to_string(node.line) + ")");
  }

  void ExpectLineEnd() {
    SkipSpaces();
    if (Peek() == '#') {
      SkipComment();
    }
    if (!AtEnd() && Peek() != '\n') {
      Fail("the end of the line after the value");
    }
  }

  void SkipSpaces() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\r') {
      Advance();
    }
  }

  void SkipComment() {
    while (!AtEnd() && Peek() != '\n') {
      Advance();
    }
  }

  // Spaces, line ends and comments.
  void SkipBlank() {
    while (true) {
      SkipSpaces();
      if (Peek() == '#') {
        SkipComment();
      } else if (Peek() == '\n') {
        Advance();
      } else {
        return;
      }
    }
  }

  bool AtEnd() const { return position_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[position_]; }

  // The one step forward, so that line_ is always the line of the character
  // at position_: every fault is reported where the reader stands.
  char Advance() {
    const char c = text_[position_++];
    if (c == '\n') {
      ++line_;
    }
    return c;
  }

  // At the end of a file that ends its last line, the fault belongs to that
  // line, not to the empty one after it.
  // A view, so that a step that may fail need not make the text of what it
  // expected before it knows.
  [[noreturn, gnu::noinline]] void Fail(std::string_view expected) const {
    const bool afterLastLine = AtEnd() && text_.ends_with('\n');
    throw ELayoutError(source_, afterLastLine ? line_ - 1 : line_,
                       "expected " + std::string(expected));
  }

  std::string_view text_;
  const std::string& source_;
  std::size_t position_ = 0;
  int line_ = 1;
  int depth_ = 0;
};

[[noreturn]] void WrongKind(const LayoutProperty& property, const char* expected) {
  throw LayoutProblem{property.line, property.name + " must be " + expected};
}

const LayoutValue& ValueOfKind(const LayoutProperty& property, LayoutValue::Kind kind,
                               const char* expected) {
  if (property.value.kind != kind) {
    WrongKind(property, expected);
  }
  return property.value;
}

std::vector<std::string> TextListOf(const LayoutProperty& property, LayoutValue::Kind itemKind,
                                    const char* expected) {
  std::vector<std::string> texts;
  for (const LayoutValue& item : ValueOfKind(property, LayoutValue::Kind::List, expected).items) {
    if (item.kind != itemKind) {
      WrongKind(property, expected);
    }
    texts.push_back(item.text);
  }
  return texts;
}

}  // namespace

LayoutNode ParseLayout(std::string_view text, const std::string& source) {
  LayoutNode root;
  Parser(text, source).Document(root);
  return root;
}

int IntegerOf(const LayoutProperty& property) {
  return static_cast<int>(ValueOfKind(property, LayoutValue::Kind::Integer, "a number").integer);
}

bool BooleanOf(const LayoutProperty& property) {
  const std::string_view name = IdentifierOf(property);
  if (name != "True" && name != "False") {
    WrongKind(property, "True or False");
  }
  return name == "True";
}

const std::string& StringOf(const LayoutProperty& property) {
  return ValueOfKind(property, LayoutValue::Kind::String, "a \"string\"").text;
}

const std::string& IdentifierOf(const LayoutProperty& property) {
  return ValueOfKind(property, LayoutValue::Kind::Identifier, "a name").text;
}

std::vector<std::string> StringListOf(const LayoutProperty& property) {
  return TextListOf(property, LayoutValue::Kind::String, "a [list] of \"strings\"");
}

std::vector<std::string> IdentifierListOf(const LayoutProperty& property) {
  return TextListOf(property, LayoutValue::Kind::Identifier, "a [list] of names");
}

void ThrowUnknownProperty(const LayoutProperty& property, std::string_view className) {
  throw LayoutProblem{property.line, std::string(className) + " has no property " + property.name};
}

}  // namespace tk
