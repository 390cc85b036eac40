#pragma once

#include "framework/core/CString.h"

struct CodeStyle;

// A template names the run's files as "<FileName>.h" and "<FileName>.cpp" (the default .cpp
// template includes its header so). Each such name, where the extension is not the start of a
// longer one ("<FileName>.hpp" stays), takes the code style's extension instead, in one pass,
// so that swapped extensions swap. Nothing changes with the default extensions.
void FollowFileExtensions(CString& strTemplate, const CodeStyle& style);
