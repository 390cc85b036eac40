#include "generation/GenerationSteps.h"

#include <sys/stat.h>

#include <new>

#include "framework/core/CFileException.h"
#include "framework/core/CTime.h"
#include "framework/core/MessageBoxService.h"
#include "generation/Banner.h"
#include "generation/CGenFile.h"
#include "generation/Composition.h"
#include "generation/PlaceholderValues.h"
#include "generation/ReplacePlaceholder.h"

namespace {

constexpr UINT kIdsFileExists = 61216;  // "\nThis file exist.\nReplace it?"
constexpr UINT kIdsIdenticalNames = 61217;
constexpr UINT kIdsClassWithoutName = 61218;
constexpr UINT kIdsInvalidName = 61219;  // "\" isn't definitly valid class name.\nThink again!"
constexpr const char* kIoError = "I/O Error";
constexpr const char* kNoMemory = "No Memory";

bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
bool IsAsciiDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Underscores anywhere, ASCII letters anywhere, ASCII digits after the first byte.
bool IsIdentifier(const CString& strName) {
    for (int i = 0; i < strName.GetLength(); ++i) {
        const char ch = strName[i];
        if (ch != '_' && !IsAsciiLetter(ch) && !(i > 0 && IsAsciiDigit(ch))) return false;
    }
    return true;
}

// Shows the message of a name that is no identifier; TRUE when the name is one.
BOOL CheckIdentifier(const CString& strName) {
    if (IsIdentifier(strName)) return TRUE;
    CString strTail;
    strTail.LoadString(kIdsInvalidName);
    AfxMessageBox("\"" + strName + strTail);
    return FALSE;
}

BOOL CheckNames(const ClassSpec& spec) {
    if (spec.m_strClassName == spec.m_strBaseClassName) {
        AfxMessageBox(kIdsIdenticalNames);
        return FALSE;
    }
    if (spec.m_strClassName.IsEmpty()) {
        AfxMessageBox(kIdsClassWithoutName);
        return FALSE;
    }
    if (!CheckIdentifier(spec.m_strClassName)) return FALSE;
    return spec.m_strBaseClassName.IsEmpty() || CheckIdentifier(spec.m_strBaseClassName);
}

// Each placeholder in the header text, then in the implementation text, in the run's order.
void FillHeaderTexts(const ClassSpec& spec, CString& strHText, CString& strCppText) {
    const auto replaceInBoth = [&](const char* pszPlaceholder, const CString& strValue) {
        ReplacePlaceholder(strHText, pszPlaceholder, strValue.GetString());
        ReplacePlaceholder(strCppText, pszPlaceholder, strValue.GetString());
    };
    replaceInBoth("<ClassName>", spec.m_strClassName);
    replaceInBoth("<Version>", VersionValue());
    replaceInBoth("<FileName>", FileNameValue(ImplementationPath(spec)));
    replaceInBoth("<Today>", TodayValue(CTime::GetCurrentTime()));
}

}  // namespace

BOOL PrepareRun(ClassDescription& desc) {
    desc.m_members.GetProtectionFlags(desc.m_spec.m_bPublicData, desc.m_spec.m_bProtectedData,
                                      desc.m_spec.m_bPrivateData);
    return CheckNames(desc.m_spec);
}

CString HeaderPath(const ClassSpec& spec) { return spec.m_strFileName + ".h"; }

CString ImplementationPath(const ClassSpec& spec) { return spec.m_strFileName + ".cpp"; }

bool PathExists(const CString& strPath) {
    struct stat status {};
    return stat(strPath.GetString(), &status) == 0;
}

BOOL MayReplace(const CString& strPath) {
    if (!PathExists(strPath)) return TRUE;
    CString strQuestion;
    strQuestion.LoadString(kIdsFileExists);
    return AfxMessageBox(strPath + strQuestion, MB_YESNO) == IDYES;
}

BOOL ComposeTexts(const ClassDescription& desc, const CString& strHFileHeader,
                  const CString& strCppFileHeader, CGenFile& hFile, CGenFile& cppFile) {
    CString strHText = CString(kBanner) + strHFileHeader;
    CString strCppText = CString(kBanner) + strCppFileHeader;
    FillHeaderTexts(desc.m_spec, strHText, strCppText);

    hFile.m_strText += strHText + "\r\n";
    if (!ComposeHeader(desc, hFile)) return FALSE;
    cppFile.m_strText += strCppText;
    return ComposeImplementation(desc, cppFile);
}

BOOL RunReportingFailures(const std::function<BOOL()>& steps) {
    try {
        return steps();
    } catch (const CFileException&) {
        AfxMessageBox(kIoError);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(kNoMemory);
    }
    return FALSE;
}
