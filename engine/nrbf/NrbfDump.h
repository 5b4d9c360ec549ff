#pragma once
// The canonical text dump of an object graph. The Mono cross-check prints the same text from
// the .NET side (tests/mono/NrbfCheck.cs), so this comment is the one definition of it:
//
//   One line per value, "<indent><label> = <value>", indent two spaces per level.
//   Labels: "root" for the root, the member name for a member, "[i]" for array element i.
//   Values:
//     null
//     bool true | bool false
//     int <decimal>
//     float <f>      f is "nan", "inf", "-inf", "-0", or else printf's "%.9g" (nine
//                    significant digits, lowercase "e", exponent of at least two digits)
//     string "<s>"   s is the UTF-8 text with '"' and '\' escaped by a backslash and every
//                    character below U+0020 and U+007F written as \uXXXX (uppercase hex)
//     <class>        a class instance; its members follow one level deeper in declaration
//                    order. The class name has the assembly parts of generic arguments
//                    removed: System.Collections.Generic.List`1[[System.Int32]]
//     <element>[<n>] an array of n elements, which follow one level deeper; element is
//                    "bool", "int", "float", "string" or a class name as above
//   A member declared as a primitive prints as that primitive; any other member prints as
//   null or by what it refers to. An object referred to twice is printed twice; identity is
//   not part of the dump. Every line ends with "\n".
#include <cstddef>
#include <optional>
#include <string>

#include "engine/nrbf/NrbfValue.h"

namespace engine::nrbf {

class NrbfDump {
 public:
  // Nothing when the text would pass maxBytes or the graph nests deeper than the reader
  // ever accepts (a cycle).
  static std::optional<std::string> Dump(const ObjectPtr& root, std::size_t maxBytes = 256u << 20);

  // How a float is printed in the dump.
  static std::string FormatFloat(float f);
};

}  // namespace engine::nrbf
