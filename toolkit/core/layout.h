#pragma once

#include <string>
#include <string_view>
#include <vector>

// The layout description format, one window per file:
//
//   # comment
//   Form1: TForm1 {
//     Caption = "Pyrolune"
//     Left = 311
//     BorderIcons = [biSystemMenu]
//     Label1: TLabel {
//       Caption = "Peak wavelength"
//     }
//   }
//
// Values are whole numbers, "strings" (UTF-8, with \" \\ and \n escapes),
// identifiers (enumerations and handler names) and [lists] of values.
// Children are created in the order they are written.

namespace tk {

struct LayoutValue {
  enum class Kind { Integer, String, Identifier, List };
  Kind kind = Kind::Integer;
  long long integer = 0;
  std::string text;  // String and Identifier
  std::vector<LayoutValue> items;
};

struct LayoutProperty {
  std::string name;
  LayoutValue value;
  int line = 0;
};

struct LayoutNode {
  std::string name;
  std::string className;
  std::vector<LayoutProperty> properties;
  std::vector<LayoutNode> children;
  int line = 0;
};

// Throws ELayoutError naming `source`, the line and what was expected.
LayoutNode ParseLayout(std::string_view text, const std::string& source);

// Raised while a parsed property is applied to an object; the loader adds the
// source name and turns it into an ELayoutError.
struct LayoutProblem {
  int line;
  std::string problem;
};

// Typed access to a property's value; each throws a LayoutProblem when the
// value has another kind.
int IntegerOf(const LayoutProperty& property);
bool BooleanOf(const LayoutProperty& property);
const std::string& StringOf(const LayoutProperty& property);
const std::string& IdentifierOf(const LayoutProperty& property);
std::vector<std::string> StringListOf(const LayoutProperty& property);
std::vector<std::string> IdentifierListOf(const LayoutProperty& property);
[[noreturn]] void ThrowUnknownProperty(const LayoutProperty& property, std::string_view className);

}  // namespace tk
