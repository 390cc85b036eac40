#include "generation/GenerationSteps.h"

#include <filesystem>
#include <system_error>

#include "framework/core/Ascii.h"
#include "framework/core/CTime.h"
#include "framework/core/EscapeControlCharacters.h"
#include "framework/core/MessageBoxService.h"
#include "framework/core/Platform.h"
#include "generation/Banner.h"
#include "generation/CGenFile.h"
#include "generation/Composition.h"
#include "generation/CppKeywords.h"
#include "generation/PlaceholderValues.h"
#include "generation/ReplacePlaceholder.h"
#include "resources/ResourceIds.h"

namespace {

// Underscores anywhere, ASCII letters anywhere, ASCII digits after the first byte.
bool IsIdentifier(const CString& strName) {
    for (int i = 0; i < strName.GetLength(); ++i) {
        const char ch = strName[i];
        if (ch != '_' && !IsAsciiLetter(ch) && !(i > 0 && IsAsciiDigit(ch))) return false;
    }
    return true;
}

// A compiler takes the name for a class: an identifier that is no keyword.
bool IsClassName(const CString& strName) {
    return IsIdentifier(strName) && !IsCppKeyword(strName.view());
}

// Shows the message of a name that is no class name; TRUE when the name is one.
BOOL CheckClassName(const CString& strName) {
    if (IsClassName(strName)) return TRUE;
    CString strTail;
    strTail.LoadString(IDS_INVALID_NAME);
    AfxMessageBox("\"" + ShownInMessage(strName) + strTail);
    return FALSE;
}

BOOL CheckNames(const ClassSpec& spec) {
    if (spec.m_strClassName == spec.m_strBaseClassName) {
        AfxMessageBox(IDS_IDENTICAL_NAMES);
        return FALSE;
    }
    if (spec.m_strClassName.IsEmpty()) {
        AfxMessageBox(IDS_CLASS_WITHOUT_NAME);
        return FALSE;
    }
    if (!CheckClassName(spec.m_strClassName)) return FALSE;
    return spec.m_strBaseClassName.IsEmpty() || CheckClassName(spec.m_strBaseClassName);
}

// Without a base class name there is no PARENT to name and no base for the MFC macros: the
// options follow the rule of the options dialog opened without one, whatever was chosen while
// there was a base class.
void DropOptionsThatNeedABaseClass(ClassDescription& desc) {
    if (!desc.m_spec.m_strBaseClassName.IsEmpty()) return;
    desc.m_options.m_bLocalFather = FALSE;
    desc.m_options.m_nMfcKind = kMfcNone;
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
    DropOptionsThatNeedABaseClass(desc);
    return CheckNames(desc.m_spec);
}

CString ShownInMessage(const CString& strText) {
    return CString(EscapeControlCharacters(strText.view(), LineBreaks::kEscaped));
}

CString HeaderPath(const ClassSpec& spec) { return spec.m_strFileName + ".h"; }

CString ImplementationPath(const ClassSpec& spec) { return spec.m_strFileName + ".cpp"; }

bool PathExists(const CString& strPath) {
    std::error_code ec;
    return std::filesystem::exists(
        std::filesystem::symlink_status(Platform::SystemPath(strPath.view()), ec));
}

BOOL MayReplace(const CString& strPath) {
    if (!PathExists(strPath)) return TRUE;
    CString strQuestion;
    strQuestion.LoadString(IDS_FILE_EXISTS);
    return AfxMessageBox(ShownInMessage(strPath) + strQuestion, MB_YESNO) == IDYES;
}

void ComposeTexts(const ClassDescription& desc, const CString& strHFileHeader,
                  const CString& strCppFileHeader, CGenFile& hFile, CGenFile& cppFile) {
    CString strHText = CString(kBanner) + strHFileHeader;
    CString strCppText = CString(kBanner) + strCppFileHeader;
    FillHeaderTexts(desc.m_spec, strHText, strCppText);

    hFile.m_strText += strHText + "\r\n";
    ComposeHeader(desc, hFile);
    cppFile.m_strText += strCppText;
    ComposeImplementation(desc, cppFile);
}
