#pragma once

#include <optional>

#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CString.h"

// An output file of the generation run. The compositions gather the file's whole text in
// m_strText; nothing reaches the target before the run's commit, which writes its two files
// so that both are replaced or neither is (GenerationBatch). A file destroyed without being
// committed leaves its target exactly as it was and no temporary file behind.
class CGenFile {
public:
    // Checks that the target at pszPath can be replaced and prepares it (AtomicFileWriter).
    // Throws CFileException when it cannot: a folder, a file the user may not write, ...
    explicit CGenFile(const char* pszPath);

    // A text that is only looked at: no file, and never committed.
    CGenFile() = default;

    CGenFile(const CGenFile&) = delete;
    CGenFile& operator=(const CGenFile&) = delete;

    // Hands the text gathered to the file's replacement, which holds it for the commit, and
    // empties m_strText. Throws CFileException when it cannot be written (a full disk).
    // REQUIRES: constructed with a path.
    void WriteText();

    // The file's replacement, for the commit (AtomicFileWriter::CommitPairs). REQUIRES:
    // constructed with a path.
    AtomicFileWriter& GetWriter();

    CString m_strText;

private:
    std::optional<AtomicFileWriter> m_writer;
};
