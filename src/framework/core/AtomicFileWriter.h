#pragma once

#include <exception>
#include <memory>
#include <span>
#include <string_view>

#include "framework/core/CString.h"

class ReplacementFile;

// Writes a file so that it is replaced whole or not at all; every file the program writes
// goes through it. Nothing reaches the target before Commit().
//
// Links are followed to the file they name. A regular file is replaced by a temporary file,
// made durable and renamed over it, where that keeps what the file is: one name (no other
// hard link), a folder the user may write, the same owner, group, permissions, extended
// attributes and ACL. Otherwise it is rewritten in place, its old bytes kept so that a failed
// write puts them back, and checked to hold the new bytes afterwards. A character device, or
// a FIFO that a program reads, is written in place; any other kind of file (a folder, a
// socket, a block device, a FIFO nobody reads) is refused, and so is a file the user may not
// write or that nobody may (read-only, even for the superuser) and, on Windows, a name kept
// for a device (NUL, COM1, con.h ...). A file size limit fails the write rather than ending
// the program. A new file gets 0666 less the umask. Temporary files have short names of their
// own, or none where the file system allows, and are removed when the program is interrupted,
// terminated, hung up or quit.
//
// The target's folder is locked (FolderLock) from the constructor until the commit is done,
// and a commit that a kill could leave split is recorded (CommitIntent), so that the next run
// on the folder undoes or finishes it.
//
// Every failure throws CFileException with the target's path as given and the reason.
class AtomicFileWriter {
public:
    // Checks the target and prepares its replacement; changes nothing a user can see.
    explicit AtomicFileWriter(const CString& strTargetPath);
    ~AtomicFileWriter();

    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Appends bytes to the new content.
    void Write(std::string_view bytes);

    // Makes the new content durable, so that every write error (a full disk, a file size
    // limit) has surfaced. Calling it again does no harm. REQUIRES: not committed.
    void Finish();

    // Finish(), then puts the new content at the target. On failure the target is as it was.
    // REQUIRES: not committed.
    void Commit();

    // Commits two files so that both are replaced or neither: when the second fails, the first
    // is given its old content back. When that fails too, throws CPartialReplaceException
    // naming the file that changed. REQUIRES: neither committed.
    static void CommitTogether(AtomicFileWriter& first, AtomicFileWriter& second);

    // Two files to commit together, and what became of them: no failure once both were
    // committed, else what CommitTogether would have thrown.
    struct Pair {
        AtomicFileWriter* pFirst;
        AtomicFileWriter* pSecond;
        std::exception_ptr failure;
    };

    // Commits pairs one after the other in their order, each as CommitTogether does, with the
    // waiting for the disk paid once for all: every new content and the records of the commits
    // are on their way to the disk together and waited for before the first pair is committed.
    // The pairs of one folder share its record, so that a program killed at any moment leaves
    // each pair there whole, old or new; a pair whose files lie in two folders is committed on
    // its own after the others. One pair's failure is its own: the others are still committed.
    // Every file is let go of (temporary files, kept copies, folder locks) before it returns.
    // REQUIRES: no file committed, none in two pairs, no two pairs with one target.
    static void CommitPairs(std::span<Pair> pairs);

    const CString& GetTargetPath() const { return m_strTargetPath; }

private:
    class PairCommits;  // the steps of CommitPairs

    // The new content ready to commit and on its way to the disk (ReplacementFile::Finish).
    void Ready();

    CString m_strTargetPath;  // as given, for messages
    std::unique_ptr<ReplacementFile> m_pFile;
    bool m_bReady = false;
};
