#pragma once

struct CodeStyle;
class CWinApp;

// The code style kept in the profile, section "Code Style", under the keys of a description's
// "style": "pragmaOnce" and "defaulted" (0 or 1), "namespace", "headerExtension" and
// "sourceExtension" (texts). Every new document window starts from it.

// The style the profile holds. A missing key, and a value the Code Style dialog would refuse
// (an edited profile), keep that choice's default.
CodeStyle ReadCodeStyle(const CWinApp& app);

// Writes every key of style. REQUIRES: FindStyleFault(style) finds none.
void WriteCodeStyle(CWinApp& app, const CodeStyle& style);
