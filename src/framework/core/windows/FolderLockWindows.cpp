// Windows locks no folder; a mutex named after the folder serves, since every run that writes
// in it names the same one. Its name is the folder's absolute path in upper case (Windows
// paths know no case), with the backslashes a name may not hold made slashes.

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <string>
#include <system_error>

#include "framework/core/FolderLock.h"
#include "framework/core/Platform.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <windows.h>

namespace {

constexpr size_t kMaxNameLength = MAX_PATH;

std::wstring MutexName(const CString& strPathInFolder) {
    std::filesystem::path folder = Platform::PathFromUtf8(strPathInFolder.view()).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, ec);
    std::wstring name = (ec ? folder : absolute).wstring();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](wchar_t ch) { return ch == L'\\' ? L'/' : std::towupper(ch); });
    name = L"Local\\quillmark-folder:" + name;
    return name.size() <= kMaxNameLength ? name : L"";
}

}  // namespace

FolderLock::FolderLock(const CString& strPathInFolder) {
    const std::wstring name = MutexName(strPathInFolder);
    if (name.empty()) return;  // a path too long for a name: not locked
    const HANDLE hMutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (!hMutex) return;
    const DWORD result = WaitForSingleObject(hMutex, INFINITE);
    if (result != WAIT_OBJECT_0 && result != WAIT_ABANDONED) {  // abandoned: its owner ended
        CloseHandle(hMutex);
        return;
    }
    m_nHandle = reinterpret_cast<std::intptr_t>(hMutex);
}

FolderLock::~FolderLock() {
    if (m_nHandle == -1) return;
    const HANDLE hMutex = reinterpret_cast<HANDLE>(m_nHandle);
    ReleaseMutex(hMutex);
    CloseHandle(hMutex);
}
