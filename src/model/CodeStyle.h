#pragma once

#include "framework/core/CString.h"

// How the generated files are laid out beyond what the class spec and options say: the choices
// of the Code Style dialog and of a description's "style". With every field at its default the
// files are exactly those of a program without these choices. A plain record that validates
// nothing; the rules of a valid style are FindStyleFault's (generation/StyleRules.h).
struct CodeStyle {
    BOOL m_bPragmaOnce = FALSE;  // "#pragma once" in place of the include guard
    CString m_strNamespace;      // "geo::shapes": the class inside it; empty for none
    BOOL m_bDefaulted = FALSE;   // special members "= default" where the compiler's would do
    CString m_strHeaderExtension = ".h";
    CString m_strSourceExtension = ".cpp";
};
