#pragma once

#include <string_view>

#include "framework/core/CString.h"

// Writes a file so that it is replaced whole or not at all: the bytes go to a temporary file
// in the target's folder, which Commit() renames over the target. Until then the target is
// untouched; a writer destroyed without Commit() removes its temporary file.
//
// The new file keeps the permissions of the file it replaces (a new file gets 0666 less the
// umask). A target that is a symbolic link is replaced at the file the link points to, so
// the link stays a link.
//
// Every failure throws CFileException with the target's path and the system's error.
class AtomicFileWriter {
public:
    // Creates the temporary file. Throws when the target's folder cannot take it.
    explicit AtomicFileWriter(const CString& strTargetPath);
    ~AtomicFileWriter();

    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Appends bytes to the temporary file.
    void Write(std::string_view bytes);

    // Flushes and closes the temporary file, so that every write error (a full disk, a file
    // size limit) has surfaced. Calling it again does nothing. REQUIRES: not committed.
    void Finish();

    // Finish(), then renames the temporary file over the target. REQUIRES: not committed.
    void Commit();

    const CString& GetTargetPath() const { return m_strTargetPath; }

private:
    [[noreturn]] void Fail(int nOsError) const;
    void RemoveTemporary() noexcept;

    CString m_strTargetPath;    // as given, for messages
    CString m_strResolvedPath;  // the file that is replaced: the target with links followed
    CString m_strTempPath;
    int m_fd = -1;
    bool m_bCommitted = false;
};
