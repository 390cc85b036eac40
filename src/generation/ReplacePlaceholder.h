#pragma once

#include "framework/core/CString.h"

// Replaces every occurrence of pszPlaceholder in strText by pszValue, from left to right.
// Occurrences do not overlap, and the scan goes on after each inserted value, so a value that
// holds the placeholder is not expanded again; an empty value deletes the placeholder. An
// empty placeholder changes nothing. Linear in the length of the text, and done in the text's
// own buffer when the value is not longer than the placeholder.
// REQUIRES: neither pszPlaceholder nor pszValue points into strText.
void ReplacePlaceholder(CString& strText, const char* pszPlaceholder, const char* pszValue);
