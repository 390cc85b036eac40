#pragma once

#include <optional>
#include <string>

struct CodeStyle;

// What is wrong with a code style, for the field that holds the fault.
struct StyleFault {
    enum class Field { kNamespace, kHeaderExtension, kSourceExtension };
    Field field;
    std::string strProblem;  // what is wrong, quoting the value: "\"geo::2d\" is no ..."
};

// The first fault of the style, or none. Its rules:
// - the namespace is empty, or class names (IsClassName) separated by "::", as C++17 writes
//   a nested namespace ("geo::shapes");
// - each extension is a dot followed by ASCII letters, digits or underscores (".hpp"), so that
//   it names a file and the include guard can end with it;
// - the two extensions differ, letter case aside, as they would name one file where names
//   are compared without it.
std::optional<StyleFault> FindStyleFault(const CodeStyle& style);
