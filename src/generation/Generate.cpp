// The generation run: from a class description and two header templates to the two files.
#include <sys/stat.h>

#include <new>

#include "document/CQuillmarkFileInfo.h"
#include "framework/core/CFileException.h"
#include "framework/core/CTime.h"
#include "framework/core/MessageBoxService.h"
#include "generation/CGenFile.h"
#include "generation/HeaderTemplates.h"
#include "generation/PlaceholderValues.h"
#include "generation/ReplacePlaceholder.h"
#include "model/ClassDescription.h"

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

// The checks in their order; the first failing one shows its message.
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

bool Exists(const CString& strPath) {
    struct stat status {};
    return stat(strPath.GetString(), &status) == 0;
}

// TRUE unless strPath exists and the user does not answer Yes to replacing it.
BOOL MayReplace(const CString& strPath) {
    if (!Exists(strPath)) return TRUE;
    CString strQuestion;
    strQuestion.LoadString(kIdsFileExists);
    return AfxMessageBox(strPath + strQuestion, MB_YESNO) == IDYES;
}

// The banner and the templates with their four placeholders filled in, in the run's order:
// each placeholder in the header text, then in the implementation text.
void FillHeaderTexts(const ClassSpec& spec, const CString& strCppPath, CString& strHText,
                     CString& strCppText) {
    const auto replaceInBoth = [&](const char* pszPlaceholder, const CString& strValue) {
        ReplacePlaceholder(strHText, pszPlaceholder, strValue.GetString());
        ReplacePlaceholder(strCppText, pszPlaceholder, strValue.GetString());
    };
    replaceInBoth("<ClassName>", spec.m_strClassName);
    replaceInBoth("<Version>", VersionValue());
    replaceInBoth("<FileName>", FileNameValue(strCppPath));
    replaceInBoth("<Today>", TodayValue(CTime::GetCurrentTime()));
}

}  // namespace

BOOL ClassDescription::Generate(const CQuillmarkFileInfo* pFileInfo) {
    m_members.GetProtectionFlags(m_spec.m_bPublicData, m_spec.m_bProtectedData,
                                 m_spec.m_bPrivateData);
    if (!CheckNames(m_spec)) return FALSE;

    const CString strHPath = m_spec.m_strFileName + ".h";
    const CString strCppPath = m_spec.m_strFileName + ".cpp";
    if (!MayReplace(strHPath) || !MayReplace(strCppPath)) return FALSE;

    // Both files are replaced at the end or, on any failure, neither: the targets stay as they
    // were and the temporary files go with the CGenFile objects.
    try {
        CGenFile cppFile(strCppPath.GetString());
        CGenFile hFile(strHPath.GetString());

        CString strHText = CString(kBanner) + pFileInfo->m_strHFileHeader;
        CString strCppText = CString(kBanner) + pFileInfo->m_strCppFileHeader;
        FillHeaderTexts(m_spec, strCppPath, strHText, strCppText);

        hFile.m_strText += strHText + "\r\n";
        BOOL bComposed = ComposeHeader(hFile);
        if (bComposed) {
            cppFile.m_strText += strCppText;
            bComposed = ComposeImplementation(cppFile);
        }
        CGenFile::CommitBoth(hFile, cppFile);
        return bComposed;
    } catch (const CFileException&) {
        AfxMessageBox(kIoError);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(kNoMemory);
    }
    return FALSE;
}
