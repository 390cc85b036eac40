#pragma once

#include "framework/core/CString.h"

class QString;

// Conversion between the program's byte texts and Qt's texts. A CString is shown decoded as
// UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise.

BOOL IsValidUtf8(const CString& str);

QString ToQString(const CString& str);

// Encodes text as UTF-8, or as Windows-1252 when bWindows1252 is set and every character of
// text has a Windows-1252 byte (a text that came in as Windows-1252 goes back the same way).
CString ToCString(const QString& text, BOOL bWindows1252 = FALSE);
