#pragma once

#include <string_view>

#include "framework/core/Ascii.h"

// Whether the byte may stand in a generated name: an ASCII letter, an ASCII digit or an
// underscore.
constexpr bool IsNameChar(char ch) { return ch == '_' || IsAsciiLetter(ch) || IsAsciiDigit(ch); }

// Whether a compiler takes the name for a class or a namespace: name bytes (IsNameChar), no
// digit first, at least one byte, and no keyword (IsCppKeyword). The run refuses any other
// class name; a nested namespace name is such names separated by "::".
bool IsClassName(std::string_view name);
