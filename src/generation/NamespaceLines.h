#pragma once

#include "framework/core/CString.h"

struct CodeStyle;

// The line that opens the code style's namespace, "namespace geo::shapes {", and the one that
// closes it, "} // namespace geo::shapes", each with its line end; empty without a namespace.
CString NamespaceOpening(const CodeStyle& style);
CString NamespaceClosing(const CodeStyle& style);
