// The Win32 backend's file dialog for the document commands: the system's Open and Save As.
#include <string>

#include "framework/core/windows/WideText.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/FileNamePrompt.h"
#include "framework/gui/win32/CommonDialogs.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

BOOL PromptForFileName(CWnd* pOwner, CString& rName, const CString& strTitle, BOOL bOpen) {
    CString strFilter;
    strFilter.LoadString(AFX_IDS_ALLFILTER);
    // The dialog reads pairs of a label and a pattern, each ended by a null, up to an empty
    // string. The nulls are added as single characters because a literal with nulls inside would
    // be cut at the first.
    const std::wstring filter = WideFromUtf8(strFilter.view()) + L'\0' + L"*.*" + L'\0' + L'\0';
    const std::wstring title = WideFromUtf8(strTitle.view());
    std::wstring name = WideFromUtf8(rName.view());
    // The name given stays at the front, where the dialog takes it as its suggestion; the rest is
    // room for the answer.
    name.resize(32768, L'\0');

    OPENFILENAMEW open{};
    open.lStructSize = sizeof open;
    open.hwndOwner = pOwner && pOwner->IsWindow() ? HwndOf(*pOwner) : nullptr;
    open.lpstrFilter = filter.c_str();
    open.nFilterIndex = 1;
    open.lpstrFile = name.data();
    open.nMaxFile = static_cast<DWORD>(name.size());
    open.lpstrTitle = title.c_str();
    open.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                 (bOpen ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    if (!(bOpen ? CommonDialogs::OpenFileName(&open) : CommonDialogs::SaveFileName(&open))) {
        // Cancelling and failing look the same to the caller, and rName is unchanged in both
        // cases.
        return FALSE;
    }
    // Going through c_str() stops at the first null, which leaves the padding out of the name.
    rName = CString(Utf8FromWide(name.c_str()));
    return TRUE;
}
