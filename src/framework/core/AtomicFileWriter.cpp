#include "framework/core/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "framework/core/CFileException.h"

namespace fs = std::filesystem;

namespace {

// Follows a chain of symbolic links to the path that a write through the link would reach.
// A dangling link resolves to its missing destination, which the rename then creates.
fs::path ResolveLinks(fs::path path) {
    constexpr int kMaxLinks = 40;  // the system's own limit on link chains
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
        const fs::path destination = fs::read_symlink(path, ec);
        if (ec) return path;
        path = destination.is_absolute() ? destination : path.parent_path() / destination;
    }
    return path;
}

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const CString& strTargetPath) : m_strTargetPath(strTargetPath) {
    const fs::path resolved = ResolveLinks(fs::path(strTargetPath.str()));
    m_strResolvedPath = CString(resolved.string());

    fs::path folder = resolved.parent_path();
    if (folder.empty()) folder = ".";
    std::string pattern = (folder / ("." + resolved.filename().string() + ".XXXXXX")).string();
    m_fd = mkstemp(pattern.data());
    if (m_fd < 0) Fail(errno);
    try {
        m_strTempPath = CString(pattern);
    } catch (...) {  // out of memory: the destructor will not run to remove the file
        ::close(m_fd);
        ::unlink(pattern.c_str());
        throw;
    }

    struct stat existing {};
    const mode_t mode = stat(resolved.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
                            ? existing.st_mode & 07777
                            : 0666 & ~CurrentUmask();
    if (fchmod(m_fd, mode) != 0) {
        const int error = errno;
        RemoveTemporary();  // the destructor does not run for a constructor that throws
        Fail(error);
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!m_bCommitted) RemoveTemporary();
}

void AtomicFileWriter::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void AtomicFileWriter::Finish() {
    if (m_fd < 0) return;
    const int fd = m_fd;
    m_fd = -1;
    const bool bSynced = fsync(fd) == 0 || errno == EINVAL;  // EINVAL: a file that cannot sync
    const int syncError = errno;
    if (::close(fd) != 0) Fail(errno);
    if (!bSynced) Fail(syncError);
}

void AtomicFileWriter::Commit() {
    Finish();
    if (std::rename(m_strTempPath.GetString(), m_strResolvedPath.GetString()) != 0) Fail(errno);
    m_bCommitted = true;
}

void AtomicFileWriter::Fail(int nOsError) const { throw CFileException(m_strTargetPath, nOsError); }

void AtomicFileWriter::RemoveTemporary() noexcept {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_strTempPath.IsEmpty()) ::unlink(m_strTempPath.GetString());
}
