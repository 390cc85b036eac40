#include "generation/GenerationSteps.h"

#include <filesystem>
#include <system_error>

#include "framework/core/CTime.h"
#include "framework/core/EscapeControlCharacters.h"
#include "framework/core/MessageBoxService.h"
#include "framework/core/Platform.h"
#include "generation/Banner.h"
#include "generation/CGenFile.h"
#include "generation/Composition.h"
#include "generation/CppNames.h"
#include "generation/MemberTexts.h"
#include "generation/PlaceholderValues.h"
#include "generation/ReplacePlaceholder.h"
#include "generation/TemplateFileNames.h"
#include "resources/ResourceIds.h"

namespace {

// As a rule more than the composers write around the member texts and the templates: the
// declarations and bodies of a class, its namespace lines and macros. A text that needs more
// only grows.
constexpr size_t kFixedRoom = 16384;

// Only a text of many members is given its room first: a small one grows in a few steps, and
// room given to each of a batch's thousands of small texts would be left between them in the
// heap, which would grow with every class.
constexpr size_t kLeastRoomGiven = size_t{64} << 10;

// Room for nMore bytes after the text's own, in large pages where the system has them.
void GiveRoom(CString& text, size_t nMore) {
    if (nMore < kLeastRoomGiven) return;
    text.Preallocate(text.view().size() + nMore);
    const char* pText = text.GetString();
    Platform::PreferLargePages(pText, pText + text.view().size() + nMore);
}

// Shows the message of a name that is no class name; TRUE when the name is one.
// REQUIRES: the name is not empty (the run has a message of its own for that).
BOOL CheckClassName(const CString& strName) {
    if (IsClassName(strName.view())) return TRUE;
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

// Each placeholder in the header text, then in the implementation text, in the run's order;
// before them, the files' names in the templates take the style's extensions.
void FillHeaderTexts(const ClassDescription& desc, CString& strHText, CString& strCppText) {
    FollowFileExtensions(strHText, desc.m_style);
    FollowFileExtensions(strCppText, desc.m_style);
    const auto replaceInBoth = [&](const char* pszPlaceholder, const CString& strValue) {
        ReplacePlaceholder(strHText, pszPlaceholder, strValue.GetString());
        ReplacePlaceholder(strCppText, pszPlaceholder, strValue.GetString());
    };
    replaceInBoth("<ClassName>", desc.m_spec.m_strClassName);
    replaceInBoth("<Version>", VersionValue());
    replaceInBoth("<FileName>", FileNameValue(ImplementationPath(desc)));
    replaceInBoth("<Today>", TodayValue(CTime::GetCurrentTime()));
}

}  // namespace

BOOL PrepareRun(ClassDescription& desc) {
    desc.m_members.GetProtectionFlags(desc.m_spec.m_bPublicData, desc.m_spec.m_bProtectedData,
                                      desc.m_spec.m_bPrivateData);
    desc.ApplyMfcKindRule();
    DropOptionsThatNeedABaseClass(desc);
    return CheckNames(desc.m_spec);
}

CString ShownInMessage(const CString& strText) {
    return CString(EscapeControlCharacters(strText.view(), LineBreaks::kEscaped));
}

CString HeaderPath(const ClassDescription& desc) {
    return desc.m_spec.m_strFileName + desc.m_style.m_strHeaderExtension;
}

CString ImplementationPath(const ClassDescription& desc) {
    return desc.m_spec.m_strFileName + desc.m_style.m_strSourceExtension;
}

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
    FillHeaderTexts(desc, strHText, strCppText);

    const MemberTextsRoom room = RoomForMemberTexts(desc);
    GiveRoom(hFile.m_strText, strHText.view().size() + kFixedRoom + room.nHeader);
    GiveRoom(cppFile.m_strText, strCppText.view().size() + kFixedRoom + room.nImplementation);
    hFile.m_strText += strHText + "\r\n";
    ComposeHeader(desc, hFile);
    cppFile.m_strText += strCppText;
    ComposeImplementation(desc, cppFile);
}
