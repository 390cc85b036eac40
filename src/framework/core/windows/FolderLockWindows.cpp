// Windows locks no folder; a mutex named after the folder serves, since every run that writes
// in it names the same one. Its name is the folder's absolute path in upper case (Windows
// paths know no case), with the backslashes a name may not hold made slashes; a path too long
// for a name gives a hash of it instead.

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <string>

#include "framework/core/FolderLock.h"
#include "framework/core/Platform.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <windows.h>

namespace {

constexpr size_t kMaxNameLength = MAX_PATH;

// FNV-1a, 64 bits: a short name for a folder whose path is too long for a mutex's name.
std::uint64_t Hash(std::wstring_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t ch : text) {
        hash ^= static_cast<std::uint64_t>(ch);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::wstring MutexName(const CString& strPathInFolder) {
    std::filesystem::path folder = Platform::RealPath(strPathInFolder.view()).parent_path();
    std::wstring name = folder.wstring();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](wchar_t ch) { return ch == L'\\' ? L'/' : std::towupper(ch); });
    name = L"Local\\quillmark-folder:" + name;
    if (name.size() <= kMaxNameLength) return name;
    wchar_t hash[17];
    swprintf(hash, std::size(hash), L"%016llx", static_cast<unsigned long long>(Hash(name)));
    return L"Local\\quillmark-folder#" + std::wstring(hash);
}

}  // namespace

FolderLock::FolderLock(const CString& strPathInFolder) {
    const std::wstring name = MutexName(strPathInFolder);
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
