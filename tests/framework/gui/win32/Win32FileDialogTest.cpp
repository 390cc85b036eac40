// The Win32 backend's file dialog: the system's, showing what the program's filters name.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "framework/gui/CFileDialog.h"
#include "support/TempDir.h"
#include "support/UserInput.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

constexpr char kFilter[] =
    "C++ sources (*.cpp) | *.cpp |C++ headers (*.h) | *.h |All Files (*.*) | *.* ||";
constexpr int kFilterCount = 3;
constexpr int kTypeCombo = 0x470;  // the dialog's "Save as type" box
constexpr int kStableTicks = 8;    // ticks of 50 ms the list has not changed
constexpr int kGiveUpTicks = 400;

// Walks the running dialog from a thread timer, which its modal loop dispatches: waits for
// the list to settle, notes what it lists, chooses the next filter, and cancels after the
// last.
struct DialogWalk {
    std::vector<std::set<std::wstring>> listed;
    std::set<std::wstring> current;
    int nStable = 0;
    int nTicks = 0;
};
DialogWalk* g_pWalk = nullptr;

HWND ChildOfClass(HWND hParent, const wchar_t* pszClass) {
    HWND hFound = FindWindowExW(hParent, nullptr, pszClass, nullptr);
    for (HWND hChild = FindWindowExW(hParent, nullptr, nullptr, nullptr); !hFound && hChild;
         hChild = FindWindowExW(hParent, hChild, nullptr, nullptr)) {
        hFound = ChildOfClass(hChild, pszClass);
    }
    return hFound;
}

HWND ThreadDialog() {
    HWND hDialog = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            wchar_t szClass[16] = {};
            GetClassNameW(hWnd, szClass, 16);
            if (std::wstring(szClass) != L"#32770" || !IsWindowVisible(hWnd)) return TRUE;
            *reinterpret_cast<HWND*>(lParam) = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&hDialog));
    return hDialog;
}

std::set<std::wstring> ListedNames(HWND hList) {
    std::set<std::wstring> names;
    const int nCount = static_cast<int>(SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0));
    for (int nItem = 0; nItem < nCount; ++nItem) {
        wchar_t szName[MAX_PATH] = {};
        LVITEMW item{};
        item.pszText = szName;
        item.cchTextMax = MAX_PATH;
        SendMessageW(hList, LVM_GETITEMTEXTW, nItem, reinterpret_cast<LPARAM>(&item));
        names.insert(szName);
    }
    return names;
}

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
    DialogWalk& walk = *g_pWalk;
    const HWND hDialog = ThreadDialog();
    const HWND hList = hDialog ? ChildOfClass(hDialog, L"SysListView32") : nullptr;
    if (!hList) return;
    if (++walk.nTicks > kGiveUpTicks) {
        PostMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    const std::set<std::wstring> names = ListedNames(hList);
    walk.nStable = names == walk.current ? walk.nStable + 1 : 0;
    walk.current = names;
    if (walk.nStable < kStableTicks) return;
    walk.listed.push_back(names);
    walk.nStable = 0;
    const auto nNext = static_cast<int>(walk.listed.size());
    if (nNext == kFilterCount) {
        PostMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    const HWND hTypes = GetDlgItem(hDialog, kTypeCombo);
    SendMessageW(hTypes, CB_SETCURSEL, nNext, 0);
    SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(kTypeCombo, CBN_SELENDOK),
                 reinterpret_cast<LPARAM>(hTypes));
}

// Each filter of the Browse dialog lists the folders and exactly the files it names, in any
// letter case, starting from a name whose file with the default extension exists.
TEST(Win32FileDialogTest, EachFilterListsExactlyWhatItNames) {
    TempDir dir;
    for (const char* szName :
         {"Shape.cpp", "Shape.h", "Circle.CPP", "Circle.H", "notes.txt", "Shape.hpp", "cpp"}) {
        WriteFileBytes(dir.File(szName), "x");
    }
    std::filesystem::create_directory(dir.path() / "sub.h");
    DialogWalk walk;
    g_pWalk = &walk;
    const UINT_PTR nTimer = SetTimer(nullptr, 0, 50, OnTick);
    CFileDialog dialog(FALSE, ".h", dir.File("Shape").c_str(),
                       OFN_NOREADONLYRETURN | OFN_PATHMUSTEXIST | OFN_SHOWHELP, kFilter);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    KillTimer(nullptr, nTimer);
    g_pWalk = nullptr;
    const std::vector<std::set<std::wstring>> kExpected = {
        {L"sub.h", L"Shape.cpp", L"Circle.CPP"},
        {L"sub.h", L"Shape.h", L"Circle.H"},
        {L"sub.h", L"Shape.cpp", L"Shape.h", L"Circle.CPP", L"Circle.H", L"notes.txt", L"Shape.hpp",
         L"cpp"},
    };
    EXPECT_EQ(walk.listed, kExpected);
}

}  // namespace
