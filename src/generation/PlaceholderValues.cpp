/*
 * Supplies header template values from the string table, a path and a given time; the functions
 * share no state.
 */
#include "generation/PlaceholderValues.h"

#include "framework/core/CTime.h"
#include "framework/core/SplitPath.h"
#include "resources/ResourceIds.h"

namespace {

constexpr int kMaxFileNameValue = 255;  // the path splitter's name buffer, less its NUL

}  // namespace

CString VersionValue() {
    CString strVersion;
    strVersion.LoadString(IDS_VERSION);
    return strVersion;
}

CString FileNameValue(const CString& strImplPath) {
    // Only the last extension goes: "out/Shape.inl.cpp" gives "Shape.inl".
    return SplitPath(strImplPath).strFName.Left(kMaxFileNameValue);
}

CString TodayValue(const CTime& time) { return time.Format("%d/%m/%Y %H:%M"); }
