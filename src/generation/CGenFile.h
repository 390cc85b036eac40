#pragma once

#include <optional>

#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CString.h"

// An output file of the generation run. The compositions gather the file's whole text in
// m_strText; nothing reaches the target before CommitBoth, which writes the two files of a
// run so that both are replaced or neither is. A file destroyed without being committed
// leaves its target exactly as it was and no temporary file behind.
class CGenFile {
public:
    // Prepares the file at pszPath: a temporary file in the target's folder. Throws
    // CFileException when that folder cannot take it, or when the target is a directory,
    // which no file can replace.
    explicit CGenFile(const char* pszPath);

    // A text that is only looked at: no file, and never committed.
    CGenFile() = default;

    CGenFile(const CGenFile&) = delete;
    CGenFile& operator=(const CGenFile&) = delete;

    // Writes the text of each file to its temporary and completes both, then renames them over
    // their targets, first then second. Throws CFileException on the first failure; when a
    // write fails, neither target has changed. Existing targets keep their permissions, and a
    // target that is a symbolic link is replaced at the file it points to.
    // REQUIRES: both were constructed with a path.
    static void CommitBoth(CGenFile& first, CGenFile& second);

    CString m_strText;

private:
    void WriteText();

    std::optional<AtomicFileWriter> m_writer;
};
