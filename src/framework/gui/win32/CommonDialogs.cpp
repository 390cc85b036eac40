/*
 * Passes each call on to a function of comdlg32.dll that is looked up by name at run time. The
 * caller's structure goes through unread, and the system's own result comes back.
 */
#include "framework/gui/win32/CommonDialogs.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// Function nName of comdlg32.dll, loaded once and kept.
template <class Function>
Function* CommonDialogFunction(const char* pszName) {
    // The handle is never freed, so the function pointers stay valid. A failed load is kept too:
    // later calls get nullptr without another try.
    static const HMODULE s_hLibrary = LoadLibraryW(L"comdlg32.dll");
    return s_hLibrary ? reinterpret_cast<Function*>(
                            reinterpret_cast<void*>(GetProcAddress(s_hLibrary, pszName)))
                      : nullptr;
}

}  // namespace

BOOL CommonDialogs::OpenFileName(tagOFNW* pOpen) {
    auto* pFunction = CommonDialogFunction<decltype(::GetOpenFileNameW)>("GetOpenFileNameW");
    return pFunction ? pFunction(pOpen) : FALSE;
}

BOOL CommonDialogs::SaveFileName(tagOFNW* pOpen) {
    auto* pFunction = CommonDialogFunction<decltype(::GetSaveFileNameW)>("GetSaveFileNameW");
    return pFunction ? pFunction(pOpen) : FALSE;
}

BOOL CommonDialogs::PrintDialog(tagPDW* pPrint) {
    auto* pFunction = CommonDialogFunction<decltype(::PrintDlgW)>("PrintDlgW");
    return pFunction ? pFunction(pPrint) : FALSE;
}
