/*
 * Carries out the file operations that settling a recorded commit needs, on the entries of one
 * open folder. CompleteIntentIn wraps the caller's descriptor in a PosixIntentFolder, which does
 * not close it, and hands that to CompleteIntent. Inode numbers tell files apart: IdAt reports the
 * one at a name, and Read and Rewrite go through Open, which refuses a file with any other.
 */
#include "framework/core/posix/IntentFolderPosix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/posix/FileBytes.h"

namespace {

class PosixIntentFolder final : public IntentFolder {
public:
    explicit PosixIntentFolder(int nFolder) : m_nFolder(nFolder) {}

    std::uint64_t IdAt(const std::string& strName) const override {
        struct stat st {};
        // A link is not followed, so it fails the test for a regular file and gives 0, as a
        // missing file does.
        if (strName.empty() || fstatat(m_nFolder, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode)) {
            return 0;
        }
        return st.st_ino;
    }

    std::optional<std::string> Read(const std::string& strName, std::uint64_t nId) const override {
        const int fd = Open(strName, nId, O_RDONLY);
        std::string bytes;
        const bool bRead = fd >= 0 && FileBytes::ReadAll(fd, bytes);
        if (fd >= 0) close(fd);
        return bRead ? std::optional(bytes) : std::nullopt;
    }

    void Remove(const std::string& strName) override { unlinkat(m_nFolder, strName.c_str(), 0); }

    bool Rename(const std::string& strFrom, const std::string& strTo) override {
        return renameat(m_nFolder, strFrom.c_str(), m_nFolder, strTo.c_str()) == 0;
    }

    // Linked, never renamed, as a new file is committed: a link never takes a name in use.
    bool RenameToFree(const std::string& strFrom, const std::string& strTo) override {
        // A kill between the link and the unlink leaves the file under both names, never under
        // none.
        if (linkat(m_nFolder, strFrom.c_str(), m_nFolder, strTo.c_str(), 0) != 0) return false;
        unlinkat(m_nFolder, strFrom.c_str(), 0);  // else the sweep of leftovers takes it
        return true;
    }

    void Rewrite(const std::string& strName, std::uint64_t nId, std::string_view bytes) override {
        const int fd = Open(strName, nId, O_WRONLY);
        if (fd < 0) return;
        // The cut follows the write: 6 bytes put over a file of 10 leave 4 old ones at its end,
        // which Truncate takes off.
        if (FileBytes::WriteAt(fd, bytes, 0)) {
            FileBytes::Truncate(fd, static_cast<off_t>(bytes.size()));
            FileBytes::Sync(fd);
        }
        close(fd);
    }

private:
    // The regular file at the name, opened without following a link or blocking, if it is
    // the file nId.
    int Open(const std::string& strName, std::uint64_t nId, int nFlags) const {
        const int fd =
            openat(m_nFolder, strName.c_str(), nFlags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        // Checked on the descriptor rather than the name, so the file judged here is the very one
        // the caller reads or writes.
        if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_ino == nId) return fd;
        if (fd >= 0) close(fd);
        return -1;
    }

    int m_nFolder;
};

}  // namespace

void CompleteIntentIn(int nFolder, const std::vector<IntentEntry>& entries) {
    PosixIntentFolder folder(nFolder);
    CompleteIntent(folder, entries);
}
