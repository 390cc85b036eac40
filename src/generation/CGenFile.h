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
    // Checks that the target at pszPath can be replaced and prepares it (AtomicFileWriter).
    // Throws CFileException when it cannot: a folder, a file the user may not write, ...
    explicit CGenFile(const char* pszPath);

    // A text that is only looked at: no file, and never committed.
    CGenFile() = default;

    CGenFile(const CGenFile&) = delete;
    CGenFile& operator=(const CGenFile&) = delete;

    // Writes the texts of both files, then commits them together: both targets are replaced
    // or neither (AtomicFileWriter::CommitTogether). Throws CFileException on the first
    // failure, CPartialReplaceException when a target could not be put back.
    // REQUIRES: both were constructed with a path.
    static void CommitBoth(CGenFile& first, CGenFile& second);

    CString m_strText;

private:
    std::optional<AtomicFileWriter> m_writer;
};
