#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "framework/core/FolderLock.h"

FolderLock::FolderLock(const CString& strPathInFolder) {
    std::filesystem::path folder = std::filesystem::path(strPathInFolder.str()).parent_path();
    if (folder.empty()) folder = ".";
    m_nHandle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_nHandle < 0) return;
    while (flock(m_nHandle, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        ::close(m_nHandle);
        m_nHandle = -1;
        return;
    }
}

FolderLock::~FolderLock() {
    if (m_nHandle >= 0) ::close(m_nHandle);  // closing releases the lock
}
