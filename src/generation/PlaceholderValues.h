#pragma once

#include "framework/core/CString.h"

class CTime;

// The values that only the generation run puts into the header templates.

// "<Version>": string IDS_VERSION; empty when the string table has no such text.
CString VersionValue();

// "<FileName>": the base name of the implementation file's path (its last part up to the last
// dot), at most 255 bytes.
CString FileNameValue(const CString& strImplPath);

// "<Today>": the time in local time as "%d/%m/%Y %H:%M".
CString TodayValue(const CTime& time);
